#include "server/local_server.hpp"
#include "server/records.hpp"
#include "state/game_data.hpp"
#include "state/local_data.hpp"
#include "state/local_save.hpp"
#include "state/other_data.hpp"
#include "support/journey.hpp"
#include "support/link.hpp"

#include <nlohmann/json.hpp>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace tumblor::test {
namespace {

constexpr int kLevelOnTheServer = 8;

using Answer = void (*)(Value& reply);

/// How the server answers logins: with its copy of the player's state at level 8 until the game has stored
/// another, and the first time changed by `first`.
std::function<void(Value& reply)> answering(Answer first)
{
    return [first, logins = 0](Value& reply) mutable {
        Value& preferences = reply["data"]["preferences"];
        if (!has(preferences, "LocalData"))
            preferences["LocalData"] = toJson({
                {"GameData", {{"currentLevel", kLevelOnTheServer}}},
                {"RedeemAward", {{"allDiamon", 40.0}, {"allCoin", 900}}},
            });
        if (logins++ == 0)
            first(reply);
    };
}

/// Every login reply is an update notice once the server holds a copy of the player's state.
void updatesOnceItHoldsACopy(Value& reply)
{
    if (has(reply["data"]["preferences"], "LocalData"))
        reply["data"]["update"] = 1;
}

/// The server in a process of its own: a process with a thread of its own cannot be forked for an earlier
/// run, since the copy may find a lock held for ever.
class ServerProcess {
public:
    explicit ServerProcess(const std::function<void(Value& reply)>& reshape)
    {
        int address[2] = {-1, -1};
        int life[2] = {-1, -1};
        EXPECT_EQ(pipe(address), 0);
        EXPECT_EQ(pipe(life), 0);
        std::fflush(nullptr);
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(life[1]);
            LocalServer server(records_.path() / "server.db", kKey, kSecret, Value::object());
            server.reshapeLogins(reshape);
            const std::string text = server.address();
            (void)!write(address[1], text.data(), text.size());
            close(address[1]);
            char none = 0;
            (void)!read(life[0], &none, 1); // until the test has ended
            _exit(0);
        }
        close(address[1]);
        close(life[0]);
        life_ = life[1];
        std::array<char, 256> text{};
        const ssize_t length = read(address[0], text.data(), text.size());
        close(address[0]);
        address_.assign(text.data(), std::max<ssize_t>(length, 0));
    }

    ~ServerProcess() { end(); }

    /// Ends the server, and gives what it has kept of the account's preferences.
    std::map<std::string, std::string> endAndRead(std::string_view uid)
    {
        end();
        return server::Records(records_.path() / "server.db").preferences(uid);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& address() const { return address_; }

private:
    void end()
    {
        if (server_ < 0)
            return;
        close(life_);
        waitpid(std::exchange(server_, -1), nullptr, 0);
    }

    TempFolder records_;
    pid_t server_ = -1;
    int life_ = -1;
    std::string address_;
};

/// A player who has reinstalled the game: the data folder is empty, and the progress is on the server.
class Reinstalled : public Journey {
protected:
    static std::string config(const std::string& host)
    {
        return toJson({{"sdk", {{"rewardSwitch", false}}},
                       {"version", {{"host", host}, {"appKey", kKey}, {"appSecret", kSecret}}}});
    }

    void winALevel()
    {
        game().play();
        game().until("btnNoShow");
        game().tap("btnNoShow");
        game().frame();
        if (game().isVisible("PlaceholderAd"))
            game().tap("PlaceholderAd/close");
        game().step(4);
    }

    /// The level of each copy of the state that the game has sent up, in order.
    std::vector<int> levelsSent() const
    {
        std::vector<int> levels;
        for (const std::string& line : log().lines()) {
            const auto start = line.find("request:  {");
            if (start == std::string::npos)
                continue;
            const Value body = parseJson(line.substr(line.find('{', start)));
            if (body["type"] == "C2S_preference")
                levels.push_back(parseJson(toText(body["data"]["value"]))["GameData"]["currentLevel"]);
        }
        return levels;
    }
};

/// What the server answers to the first login, and whether the game meets the server's copy in that run.
struct FirstAnswer {
    const char* name;
    void (*change)(Value& reply);
    bool meetsTheCopy;
    const char* complaint; ///< what the game logs as an error, if anything
};

void PrintTo(const FirstAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

class AReinstalledPlayer : public Reinstalled, public testing::WithParamInterface<FirstAnswer> {};

TEST_P(AReinstalledPlayer, NeverSendsAStateOverTheServersCopyThatTheGameHasNotMet)
{
    const FirstAnswer& answer = GetParam();
    if (*answer.complaint)
        expectError(answer.complaint);
    const TempFolder records;
    LocalServer server(records.path() / "server.db", kKey, kSecret, Value::object());
    server.reshapeLogins(answering(answer.change));
    start(config(server.address()));
    game().until([&] { return !game().isVisible("mLoading"); }, "the busy overlay of the pause to close");
    winALevel();
    winALevel();
    awaitReplies();

    const std::vector<int> sent = levelsSent();
    if (answer.meetsTheCopy) {
        EXPECT_GE(GameData::Level(), kLevelOnTheServer);
        EXPECT_FALSE(sent.empty());
    } else {
        EXPECT_EQ(GameData::Level(), 2);
        EXPECT_TRUE(sent.empty()) << "a run that never met the server's copy sends none";
    }
    EXPECT_THAT(sent, testing::Each(testing::Ge(kLevelOnTheServer)));
    const std::string copy = server.preferences(OtherData::getUid())["LocalData"];
    EXPECT_TRUE(copy.empty() || parseJson(copy)["GameData"]["currentLevel"] >= kLevelOnTheServer);
}

INSTANTIATE_TEST_SUITE_P(
    Journey, AReinstalledPlayer,
    testing::Values(
        FirstAnswer{"AReloginDelay",
                    [](Value& reply) {
                        reply["err"] = "RELOGIN MUST DELAY";
                        reply["data"] = {{"must_delay", 2}};
                    },
                    true, ""},
        FirstAnswer{"NoBasic", [](Value& reply) { reply["data"].erase("basic"); }, true,
                    "basic cannot be read"},
        FirstAnswer{"NoCountry", [](Value& reply) { reply["data"].erase("country"); }, true,
                    "country cannot be read"},
        FirstAnswer{"VideosPast16Bits", [](Value& reply) { reply["data"]["video_cnt"] = 40'000; }, true,
                    "video_cnt cannot be read"},
        FirstAnswer{"AVersionPast16Bits", [](Value& reply) { reply["data"]["user_ver"] = 20'240'601; }, true,
                    "user_ver cannot be read"},
        FirstAnswer{"AnUpdateNotice", [](Value& reply) { reply["data"]["update"] = 1; }, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A server may send the client to an address where nobody answers. The next start tries it, and then goes
// back to the server it was set up with.
TEST_F(Reinstalled, AServerAddressThatLeadsNowhereIsGivenUpAndTheNextStartPlays)
{
    const ServerProcess server(
        answering([](Value& reply) { reply["data"]["nextURL"] = "ws://127.0.0.1:1/moved"; }));
    earlierRun([&] {
        start(config(server.address()));
        EXPECT_EQ(OtherData::nextURL(), "ws://127.0.0.1:1/moved");
    });
    start(config(server.address()));
    EXPECT_EQ(log().count("the stored nextURL is forgotten after 3 failed attempts"), 1);
    EXPECT_EQ(OtherData::nextURL(), "");
    EXPECT_GE(GameData::Level(), kLevelOnTheServer) << "the configured server has answered";
}

// A run that met an update notice played on from level 0 and sent nothing. The next run meets the copy at
// level 8 and takes it, balances and all: what was played before is given up for it.
TEST_F(Reinstalled, AFirstRunThatMetAnUpdateNoticeGivesWayToTheServersCopyInTheNext)
{
    ServerProcess server(answering([](Value& reply) { reply["data"]["update"] = 1; }));
    earlierRun([&] {
        start(config(server.address()));
        winALevel();
        winALevel();
        EXPECT_EQ(GameData::Level(), 2);
        EXPECT_TRUE(levelsSent().empty());
    });
    start(config(server.address()));
    EXPECT_EQ(GameData::Level(), kLevelOnTheServer);
    winALevel();
    awaitReplies();

    const std::vector<int> sent = levelsSent();
    EXPECT_FALSE(sent.empty());
    EXPECT_THAT(sent, testing::Each(testing::Ge(kLevelOnTheServer)));
    const std::string copy = server.endAndRead(OtherData::getUid())["LocalData"];
    EXPECT_EQ(parseJson(copy)["GameData"]["currentLevel"], kLevelOnTheServer + 1);
}

/// Whether the earlier run's saves are from before the game marked an install that has met the server's copy.
class AnInstallThatHasMetTheCopy : public Reinstalled, public testing::WithParamInterface<bool> {};

// Players keep an old version for weeks, and each of its logins meets an update notice. Their progress is
// still backed up, for the day they move to a new phone.
TEST_P(AnInstallThatHasMetTheCopy, KeepsItCurrentThroughARunOfUpdateNotices)
{
    const bool savedBeforeTheMark = GetParam();
    ServerProcess server(updatesOnceItHoldsACopy);
    earlierRun([&] {
        start(config(server.address()));
        winALevel();
        awaitReplies();
        if (savedBeforeTheMark)
            LocalSave::removeItem(LocalData::kServerCopyMetKey);
    });
    start(config(server.address()));
    winALevel();
    winALevel();
    awaitReplies();

    EXPECT_EQ(GameData::Level(), 3);
    EXPECT_FALSE(levelsSent().empty());
    const std::string copy = server.endAndRead(OtherData::getUid())["LocalData"];
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(parseJson(copy)["GameData"]["currentLevel"], 3);
}

INSTANTIATE_TEST_SUITE_P(Journey, AnInstallThatHasMetTheCopy, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "WithSavesFromBeforeTheMark" : "AfterANormalRun");
});

/// How the server turns down the login after the link came back.
struct Refusal {
    const char* name;
    void (*refuse)(Value& reply);
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ARefusedReconnect : public Reinstalled, public testing::WithParamInterface<Refusal> {};

// The server is away while the player wins a level, and turns down the login when it is back, answering
// whatever comes on that link with an error. The level still reaches it, with the next login that it lets in.
TEST_P(ARefusedReconnect, LosesNothingThatWasPlayedWhileTheServerWasAway)
{
    // The refused link is given up after the wait for an answer, and the reconnect comes 5 s later.
    constexpr double kLongestRecovery = 45;
    const TempFolder records;
    LocalServer server(records.path() / "server.db", kKey, kSecret, Value::object());
    std::atomic<bool> refuseTheNextLogin = false;
    std::atomic<int> refused = 0;
    server.reshapeLogins([&, refuse = GetParam().refuse](Value& reply) {
        if (refuseTheNextLogin.exchange(false)) {
            refuse(reply);
            ++refused;
        }
    });
    server.refuseOnRefusedLogins("NOT LOGGED IN");
    start(config(server.address()));
    winALevel();
    awaitReplies();

    server.stop();
    winALevel();
    refuseTheNextLogin = true;
    server.start();
    game().until([&] { return refused == 1; }, "the refused login");
    awaitReplies(kLongestRecovery);

    EXPECT_EQ(GameData::Level(), 2);
    const std::string copy = server.preferences(OtherData::getUid())["LocalData"];
    EXPECT_EQ(parseJson(copy)["GameData"]["currentLevel"], GameData::Level());
    EXPECT_EQ(server.framesAfterRefusedLogins(), 0) << "something but the login went out on the refused link";
}

INSTANTIATE_TEST_SUITE_P(Journey, ARefusedReconnect,
                         testing::Values(Refusal{"ServerBusy",
                                                 [](Value& reply) { reply["err"] = "SERVER BUSY"; }},
                                         Refusal{"AReloginDelay",
                                                 [](Value& reply) {
                                                     reply["err"] = "RELOGIN MUST DELAY";
                                                     reply["data"] = {{"must_delay", 2}};
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumblor::test

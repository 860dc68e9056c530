#include "server/local_server.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "support/journey.hpp"
#include "support/link.hpp"

#include <nlohmann/json.hpp>

#include <atomic>

namespace tumblor::test {
namespace {

/// A player who has reinstalled the game: the data folder is empty, and the progress is on a server of
/// its own, which holds it at level 8 until the game sends another copy.
class Reinstalled : public Journey {
protected:
    static constexpr int kLevelOnTheServer = 8;

    Reinstalled()
    {
        server.reshapeLogins([this](Value& reply) {
            Value& preferences = reply["data"]["preferences"];
            if (!has(preferences, "LocalData"))
                preferences["LocalData"] = toJson({
                    {"GameData", {{"currentLevel", kLevelOnTheServer}}},
                    {"RedeemAward", {{"allDiamon", 40.0}, {"allCoin", 900}}},
                });
            if (logins++ == 0 && firstAnswer)
                firstAnswer(reply);
        });
    }

    std::string config() const
    {
        return toJson({{"sdk", {{"rewardSwitch", false}}},
                       {"version", {{"host", server.address()}, {"appKey", kKey}, {"appSecret", kSecret}}}});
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

    int levelOnTheServer() const
    {
        const std::string copy = server.preferences(OtherData::getUid())["LocalData"];
        return copy.empty() ? kLevelOnTheServer : int(parseJson(copy)["GameData"]["currentLevel"]);
    }

    TempFolder serverFolder;
    LocalServer server{serverFolder.path() / "server.db", kKey, kSecret, Value::object()};
    /// Changes the reply to the first login of the run; the server's thread calls it.
    std::function<void(Value& reply)> firstAnswer;
    std::atomic<int> logins = 0;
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
    firstAnswer = answer.change;
    start(config());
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
    EXPECT_GE(levelOnTheServer(), kLevelOnTheServer);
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
    firstAnswer = [](Value& reply) { reply["data"]["nextURL"] = "ws://127.0.0.1:1/moved"; };
    earlierRun([this] {
        start(config());
        EXPECT_EQ(OtherData::nextURL(), "ws://127.0.0.1:1/moved");
    });
    start(config());
    EXPECT_EQ(log().count("the stored nextURL is forgotten after 3 failed attempts"), 1);
    EXPECT_EQ(OtherData::nextURL(), "");
    EXPECT_GE(GameData::Level(), kLevelOnTheServer) << "the configured server has answered";
}

} // namespace
} // namespace tumblor::test

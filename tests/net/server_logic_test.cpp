/*
 * Follows what a login reply does to the game: which values it applies, when the start callback
 * runs, how long the client waits before another attempt, and which address it connects to next.
 * Most tests call beginLogin, take the login request with acceptRegistration, answer it with a
 * reply built by welcome and then read the global state; dropAndReconnect leads to a later login.
 * The callbacks list records how the start was released and must not grow on later logins. Stored
 * addresses and the configured Basic::server together decide where a connection goes.
 */
#include "engine/system/timers.hpp"
#include "foundation/basic.hpp"
#include "foundation/bytes.hpp"
#include "platform/ad_data.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "support/link.hpp"
#include "support/saved_state.hpp"

namespace tumblor::test {
namespace {

using Login = ScriptedLinkTest;
using testing::ElementsAre;

/// A full reply whose settings and saved state both carry the number.
Value welcome(int number)
{
    // The country is ID and the table under local has an entry for it, so applying this reply
    // turns the gift currency into IDR.
    Value data = parseJson(R"({
        "b": true, "basic": {"show_invite": true}, "login_days": 4, "cons_active_days": 2, "invite_code": "AB",
        "invited": true, "reg_time": 1700000000, "gm_user": true, "user_ver": 3, "now": 1709640001, "country": "ID",
        "local": {"ID": {"local": "id-ID", "currency": "IDR", "symbol": "Rp", "types": [11, 0], "dig": 0, "rate": 9}}})");
    // The settings travel as JSON text, compressed and then written in base64. The same number
    // goes into the uid, the video count, the settings and the saved level, so a test can tell
    // from a 7 or an 8 which reply a value came from.
    const std::string settings = toJson({{"onlineConfig", {{"base_coin_number", number}}}});
    data["uid"] = "u" + std::to_string(number);
    data["video_cnt"] = number;
    data["game_settings_info"] = {{"hash", "h"}, {"zip", toBase64(Utils::zlibCompress(settings))}};
    // The saved state is JSON inside a string and not a nested object, hence the toJson around it.
    data["preferences"] = {{"LocalData", toJson({{"GameData", {{"currentLevel", number}}}})}};
    return {{"data", data}};
}

TEST_F(Login, TheFirstReplyAppliesEverythingAndLaterOnesOnlyTheAccount)
{
    beginLogin(server.address());
    answer(acceptRegistration(), welcome(7));
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_TRUE(OtherData::isShield && OtherData::isShowInvite && OtherData::is_invited &&
                OtherData::gm_user);
    // The fields are widened to one type so that a single matcher can compare them in order.
    EXPECT_THAT(
        (std::vector<std::int64_t>{OtherData::login_days, OtherData::cons_active_days, OtherData::reg_time,
                                   OtherData::user_ver, OtherData::login_time, AdData::video_cnt}),
        ElementsAre(4, 2, 1'700'000'000, 3, 1'709'640'001, 7));
    EXPECT_EQ(OtherData::invite_code, "AB");
    EXPECT_EQ(OtherData::giftCurrency, "IDR");

    dropAndReconnect();
    const Value again = acceptRegistration();
    // The second login reports what the first reply brought: the uid, and the hash of the settings
    // the client now holds.
    EXPECT_EQ(again["body"]["data"]["info"]["uid"], "u7");
    EXPECT_EQ(again["body"]["data"]["game_settings_info"]["hash"], "h");
    // The uid and the video count follow the second reply to 8, while the settings and the level
    // stay at 7, so progress made since the start is not overwritten.
    answer(again, welcome(8));
    EXPECT_EQ(callbacks.size(), 1);
    EXPECT_EQ(OtherData::getUid(), "u8");
    EXPECT_EQ(AdData::video_cnt, 8);
    EXPECT_EQ(GameConfig::base_coin_number(), 7);
    EXPECT_EQ(GameData::Info["currentLevel"], 7);
}

// The start waits through the pause: only the login after it brings the server's copy of a reinstalled
// player's progress. A later login is only paused.
TEST_F(Login, AReloginDelayPausesForASecondMoreThanItNamesAndTheStartWaitsForTheLoginAfter)
{
    // A must_delay of 9 means that the next attempt comes after 10 seconds.
    const Value delay = {{"err", "RELOGIN MUST DELAY"}, {"data", {{"must_delay", 9}}}};
    beginLogin(server.address());
    answer(acceptRegistration(), delay);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_FALSE(link().isNetValid());
    expectAttemptAfter(10);

    // No login has been accepted yet, so this one still counts as the first: it releases the start
    // and brings the settings and the saved level.
    answer(acceptRegistration(), welcome(7));
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(GameData::Info["currentLevel"], 7);
    EXPECT_EQ(GameConfig::base_coin_number(), 7);

    dropAndReconnect();
    answer(acceptRegistration(), delay);
    EXPECT_FALSE(link().isNetValid());
    expectAttemptAfter(10);
    // The start was released long before, so this reply changes the uid but neither calls back
    // again nor touches the level.
    answer(acceptRegistration(), welcome(8));
    EXPECT_EQ(callbacks.size(), 1);
    EXPECT_EQ(GameData::Info["currentLevel"], 7);
    EXPECT_EQ(OtherData::getUid(), "u8");
}

// A reply with err is ignored even though its data is complete. One with an update member releases
// the caller but applies nothing, so the uid stays empty.
TEST_F(Login, AnErrorKeepsTheCallerWaitingAndAnUpdateLetsItGo)
{
    beginLogin(server.address());
    const Value request = acceptRegistration();
    Value refused = welcome(7);
    refused["err"] = "banned";
    answer(request, refused);
    EXPECT_TRUE(callbacks.empty());

    Value update = welcome(7);
    // Being present is enough: a null update counts as an update.
    update["data"]["update"] = nullptr;
    // Answers the same request again, so the refusal must not have stopped a later reply from
    // being taken.
    answer(request, update);
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(OtherData::getUid(), "");
}

// With no table to look the country up in, the currency stays at USD and the start still goes
// ahead.
TEST_F(Login, AReplyWithoutARegionTableStillFinishes)
{
    Value reply = welcome(7);
    reply["data"].erase("local");
    beginLogin(server.address());
    answer(acceptRegistration(), reply);
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(OtherData::giftCurrency, "USD");
}

/// A reply with one member that cannot be read: one missing, or a number beyond 16 bits.
struct BrokenMember {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must
    // differ between the cases.
    const char* name;
    // The key within the reply's data, which the log line about the failure has to name as well.
    const char* member;
    Value value; // null for a missing one
    // Tells whether the field still has the value it had before the login. Being a plain function
    // pointer, it takes only lambdas without captures.
    bool (*keptItsField)();
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter; otherwise it
// would print the bytes of the struct.
void PrintTo(const BrokenMember& broken, std::ostream* out)
{
    *out << broken.member << " " << toJson(broken.value);
}

class ReplyWithABrokenMember : public Login, public testing::WithParamInterface<BrokenMember> {};

// Breaks one member of an otherwise full reply, then checks values read from other members, to
// show that one failure does not cut the rest short.
TEST_P(ReplyWithABrokenMember, LeavesOnlyThatMembersFieldAsItWas)
{
    const BrokenMember& broken = GetParam();
    Value reply = welcome(7);
    // Null stands for removal, so a case cannot send a member whose value is null.
    if (broken.value.is_null())
        reply["data"].erase(broken.member);
    else
        reply["data"][broken.member] = broken.value;
    beginLogin(server.address());
    answer(acceptRegistration(), reply);

    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_TRUE(broken.keptItsField());
    EXPECT_TRUE(OtherData::isShield && OtherData::gm_user);
    EXPECT_EQ(OtherData::login_days, 4);
    EXPECT_EQ(OtherData::getUid(), "u7");
    EXPECT_EQ(OtherData::login_time, 1'709'640'001);
    EXPECT_EQ(GameData::Info["currentLevel"], 7) << "the server's saved state";
    EXPECT_EQ(GameConfig::base_coin_number(), 7) << "the settings";
    EXPECT_TRUE(has(OtherData::GMSwitch, "ID")) << "the regions";
    // The first count ties the message to the broken member, and the second shows that no other
    // member was reported.
    EXPECT_EQ(log.count("The login reply's " + std::string(broken.member) + " cannot be read"), 1);
    EXPECT_EQ(log.count("cannot be read"), 1);
}

// The limit is that of a signed 16-bit number, 32767, so 40000 is already too large. Two to the
// 64th is written as a floating-point number because no 64-bit integer holds it. Without a country
// the currency stays USD, although the region table is there.
INSTANTIATE_TEST_SUITE_P(
    Login, ReplyWithABrokenMember,
    testing::Values(
        BrokenMember{"NoBasic", "basic", nullptr, [] { return !OtherData::isShowInvite; }},
        BrokenMember{"VideosPast16Bits", "video_cnt", 40'000, [] { return AdData::video_cnt == 0; }},
        BrokenMember{"VideosOf2To64", "video_cnt", 18'446'744'073'709'551'616.0,
                     [] { return AdData::video_cnt == 0; }},
        BrokenMember{"VersionPast16Bits", "user_ver", 20'240'601, [] { return OtherData::user_ver == 1; }},
        BrokenMember{"NoCountry", "country", nullptr,
                     [] { return OtherData::systemCountry == "US" && OtherData::giftCurrency == "USD"; }}),
    [](const auto& info) { return std::string(info.param.name); });

/// A login reply that the intake cannot act on is no answer: the attempt runs out, and the next one starts.
class UnusableReply : public Login,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The attempt is given up after 30 seconds, as if nothing had come, and the next one follows 5
// seconds later. The unusable reply must neither release the start nor use up its place as the
// first login.
TEST_P(UnusableReply, IsNoAnswerAndTheNextAttemptLogsIn)
{
    beginLogin(server.address());
    answer(acceptRegistration(), parseJson(GetParam().second));
    EXPECT_TRUE(callbacks.empty());
    expectGivingUpAfter(30);
    expectAttemptAfter(5);
    answer(acceptRegistration(), welcome(7));
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(GameData::Info["currentLevel"], 7);
}

// An unknown err counts even beside usable data, and a delay has to be a number that is not
// negative and not beyond reach, as 1e300 is.
INSTANTIATE_TEST_SUITE_P(
    Login, UnusableReply,
    testing::Values(
        std::pair{"AnotherError", R"({"err": "SERVER BUSY", "data": {"basic": {}}})"},
        std::pair{"ADelayInWords", R"({"err": "RELOGIN MUST DELAY", "data": {"must_delay": "soon"}})"},
        std::pair{"ANegativeDelay", R"({"err": "RELOGIN MUST DELAY", "data": {"must_delay": -50}})"},
        std::pair{"AnEndlessDelay", R"({"err": "RELOGIN MUST DELAY", "data": {"must_delay": 1e300}})"},
        std::pair{"NoData", "{}"}, std::pair{"DataThatIsNoObject", R"({"data": [{"basic": {}}]})"}),
    [](const auto& info) { return std::string(info.param.first); });

// A frame that comes after a long time without frames, as after the window was minimised, brings what the
// server said together with the end of the wait for it. What it said counts.
TEST_F(Login, AnAnswerThatComesInTheFrameItsWaitRunsOutIsTaken)
{
    // Queues the frame and then advances time in one step past the answer deadline, so both fall
    // due in the same run. For a limit of 30000 milliseconds the step would be 31 seconds. No
    // attempt given up means that the message won.
    const auto arriveWithTheDeadline = [this](std::string frame) {
        engine::timers::post([frame = std::move(frame)] { NetWorkSocket::Instance().OnMessageRecv(frame); });
        engine::scene::runFrame(NetWorkSocket::kAnswerMillis / 1000.0 + 1);
        EXPECT_EQ(givenUp(), 0);
    };
    beginLogin(server.address());
    // Reads on until the registration has arrived, so that the wait for its answer is the one that
    // runs out.
    while (!server.next().bytes.starts_with("RG#")) {
    }
    arriveWithTheDeadline("RO#1");

    // That this request exists shows that the late RO was acted on; its seq is needed for the
    // reply.
    const Value login = nextRequest();
    const Value body = {{"type", "S2C_reg_login"}, {"seq", login["body"]["seq"]}, {"data", {{"basic", {}}}}};
    arriveWithTheDeadline(toJson({{"status", 200}, {"body", body}}));
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_TRUE(link().isNetValid());
}

/// The first login of a run, with settings that cannot be read in part or at all, still applies the rest.
class UnreadableSettings : public Login, public testing::WithParamInterface<std::string> {};

// The level comes from preferences and the currency from the region table, so both must survive
// whatever happens to the settings.
TEST_P(UnreadableSettings, DoNotHoldUpTheStart)
{
    Value reply = welcome(7);
    reply["data"]["game_settings_info"]["zip"] = GetParam();
    beginLogin(server.address());
    answer(acceptRegistration(), reply);
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(GameData::Info["currentLevel"], 7);
    EXPECT_EQ(OtherData::giftCurrency, "IDR");
}

// The first three unpack to valid JSON that has the wrong shape somewhere, the third being an
// array at the top. The last cannot be unpacked.
INSTANTIATE_TEST_SUITE_P(
    Login, UnreadableSettings,
    testing::Values(toBase64(Utils::zlibCompress(R"({"Rating_Config": 5})")),
                    toBase64(Utils::zlibCompress(R"({"CoinPay": [{"balance": 1000000}]})")),
                    toBase64(Utils::zlibCompress("[1]")), "not a zip"));

// The reply leaves the current link alone: the new address takes effect after the drop, when the
// registration turns up at the other server.
TEST_F(Login, TheNextConnectionGoesWhereTheReplySays)
{
    ScriptedServer other;
    Value reply = welcome(7);
    reply["data"]["nextURL"] = other.address();
    beginLogin(server.address());
    answer(acceptRegistration(), reply);
    dropAndReconnect();
    EXPECT_TRUE(other.next().bytes.starts_with("RG#"));
}

TEST_F(Login, AStoredAddressWhereNoServerAnswersIsForgottenAfterThreeFailedAttempts)
{
    OtherData::nextURL("ws://127.0.0.1:1/moved");
    beginLogin(server.address());
    // The address survives failures one and two and is cleared by the third. The wait at the end
    // of each round starts the next attempt, so the fourth goes to the configured server.
    for (int failed = 1; failed <= 3; ++failed) {
        ASSERT_TRUE(eventually([&] { return log.count("这个是close监听") == failed; }));
        EXPECT_EQ(OtherData::nextURL(), failed < 3 ? "ws://127.0.0.1:1/moved" : "") << failed;
        expectAttemptAfter(5);
    }
    // The saved copy has to be cleared as well, or a restart would bring the dead address back.
    EXPECT_EQ(savedState()["OtherData"]["nextURL"], "");
    answer(acceptRegistration());
    EXPECT_THAT(callbacks, ElementsAre(true)) << "the configured server is reached";
}

// A tunnel or a change of network drops a link that has logged in on the stored address. That address works,
// and only three attempts on it that fail before a login is answered have it forgotten.
TEST_F(Login, AStoredAddressIsKeptThroughTheDropOfALinkThatLoggedInOnIt)
{
    OtherData::nextURL(server.address());
    // No server answers at the configured address, so a registration arriving at all shows that
    // the stored one was used.
    beginLogin("ws://127.0.0.1:1/websocket");
    answer(acceptRegistration(), {{"data", {{"basic", Value::object()}, {"nextURL", server.address()}}}});
    // Round 0 drops the link that had logged in, which does not count as a failure. Rounds 1 to 3
    // drop links that got no login answer, and the third of them clears the address.
    for (int failed = 0; failed <= 3; ++failed) {
        // Waits for the new link to register, so that the drop hits an open connection whose login
        // is still unanswered.
        if (failed > 0)
            while (!server.next().bytes.starts_with("RG#")) {
            }
        dropAndReconnect();
        EXPECT_EQ(OtherData::nextURL(), failed < 3 ? server.address() : "") << failed << " failed";
    }
}

TEST_F(Login, AServerSendsTheClientOnlyWhereASocketOpensAndNeverFromTlsToPlainText)
{
    // The server is the address in use and offered is the one its reply names. An empty offer is
    // taken and clears the stored address. Port 4294967297 is 2 to the 32nd plus 1, which would
    // become port 1 if cut to 32 bits, and 99999 is above the highest port, 65535.
    const struct {
        std::string server, offered;
        bool taken;
    } cases[] = {
        {"ws://127.0.0.1:1/websocket", "ws://127.0.0.2:8080/websocket", true},
        {"ws://127.0.0.1:1/websocket", "wss://127.0.0.2:443/websocket", true},
        {"ws://127.0.0.1:1/websocket", "", true},
        {"ws://127.0.0.1:1/websocket", "not a url", false},
        {"ws://127.0.0.1:1/websocket", "http://127.0.0.2:80/websocket", false},
        {"ws://127.0.0.1:1/websocket", "ws://:8080/websocket", false},
        {"ws://127.0.0.1:1/websocket", "ws://127.0.0.2:4294967297/", false},
        {"ws://127.0.0.1:1/websocket", "ws://127.0.0.2:1/" + std::string(5000, 'x'), false},
        {"wss://127.0.0.1:1/websocket", "wss://host:99999", false},
        {"wss://127.0.0.1:1/websocket", "wss://127.0.0.2:443/websocket", true},
        {"wss://127.0.0.1:1/websocket", "ws://127.0.0.2:8080/websocket", false},
    };
    for (const auto& [from, offered, taken] : cases) {
        OtherData::nextURL(from);
        NetWorkCtrl::ConnectServer(true);
        // The reply is handed straight to the link, so the case needs no server listening at
        // either address.
        link().onMessage(
            {{"type", "S2C_reg_login"}, {"data", {{"basic", Value::object()}, {"nextURL", offered}}}});
        // A refused offer leaves the earlier address stored and does not clear it.
        EXPECT_EQ(OtherData::nextURL(), taken ? offered : from) << from << " sends to " << offered;
    }
    // Seven of the eleven offers are refused, and each refusal is logged once.
    EXPECT_EQ(log.count("the server's nextURL is ignored"), 7);
}

TEST_F(Login, AStoredAddressThatNoSocketOpensIsPassedOver)
{
    // Set directly because these connections are started through ConnectServer, without
    // beginLogin.
    Basic::server = server.address();
    for (const std::string& stored :
         {std::string("ws://127.0.0.1:4294967297/"), "ws://127.0.0.1:1/" + std::string(5000, 'x'),
          std::string("not a url")}) {
        OtherData::nextURL(stored);
        NetWorkCtrl::ConnectServer(true);
        // The line includes the address, so the count is one for each stored value and not a
        // running total.
        EXPECT_EQ(log.count("the stored nextURL is ignored: " + stored), 1) << stored;
    }
    logIn();
    EXPECT_THAT(callbacks, ElementsAre(true)) << "the configured server is reached";
}

// The same stored address is followed when the configured server is plain and passed over when it
// uses TLS, so a stored value cannot downgrade the connection.
TEST_F(Login, AStoredAddressIsFollowedFromAPlainServerButNeverFromTlsToPlainText)
{
    OtherData::nextURL(server.address());
    beginLogin("ws://127.0.0.1:1/websocket");
    answer(acceptRegistration());
    EXPECT_THAT(callbacks, ElementsAre(true));

    OtherData::nextURL(server.address());
    // Nothing but the scheme of the configured server matters here; the log line alone shows the
    // decision.
    Basic::server = "wss://127.0.0.1:1/websocket";
    NetWorkCtrl::ConnectServer(true);
    EXPECT_EQ(log.count("the stored nextURL is ignored: " + server.address()), 1);
}

} // namespace
} // namespace tumblor::test

/*
 * Runs the client's link against a scripted server and checks which requests go out, when, and in
 * what order across drops, refused logins and silence. A test reads requests with nextRequest or
 * acceptRegistration and releases them with answer; whatever it leaves unanswered is what the
 * following login must bring again. Time is the sum of the seconds given to runFrame and the
 * expect...After helpers, so waits of minutes cost nothing. Log lines serve as counters for
 * heartbeats, requests and drops, which leaves the server's own queue untouched.
 */
#include "engine/system/timers.hpp"
#include "foundation/utils/clock.hpp"
#include "net/socket_send.hpp"
#include "support/link.hpp"

namespace tumblor::test {
namespace {

using engine::scene::runFrame;
using testing::ElementsAre;

class Session : public ScriptedLinkTest {
protected:
    // The value doubles as a label by which tests recognise a request, so "end" is reserved for
    // arrivals().
    static void store(std::string_view value) { SocketSend::C2S_preference("k", value, true); }

    /// The values of all requests that the server has yet to read; "login" for a login.
    std::vector<std::string> arrivals()
    {
        // The marker queues up behind all that waits, so the loop knows where to stop without
        // waiting for silence. The link must be logged in, or the marker is held back too.
        store("end");
        std::vector<std::string> values;
        for (;;) {
            const Value request = nextRequest();
            // A login sent again by mistake thus appears in the list and breaks the comparison
            // instead of slipping through.
            const std::string value = request["body"]["data"].value("value", "login");
            if (value == "end") {
                // Just the marker is answered. The requests listed stay unanswered, which matters
                // to a test that looks at unanswered() or drops the link afterwards.
                answer(request);
                return values;
            }
            values.push_back(value);
        }
    }

    int heartbeats() const { return log.count("发送心跳:H1"); }
};

TEST_F(Session, EveryUnansweredRequestFollowsTheNextLoginInOrder)
{
    store("before the first attempt");
    logIn();
    const Value early = nextRequest();
    // Admits 100000 to 999999 and also 1000000, so both ends of the range are included.
    EXPECT_THAT(toText(early["body"]["seq"]), testing::MatchesRegex("[1-9][0-9]{5}|1000000"));
    answer(early);
    EXPECT_EQ(link().unanswered(), 0);

    store("unanswered");
    // Read but deliberately not answered: the server has it, yet the client must still count it as
    // open when the link drops.
    const Value first = nextRequest();
    dropAndReconnect();
    store("while connecting");
    const Value login = acceptRegistration();
    store("after the login request");
    // An accepted registration is not enough; the link becomes valid with the answer to the login.
    EXPECT_FALSE(link().isNetValid());
    answer(login);

    // Compares the whole body, so the repeated request must keep its seq as well as its value.
    EXPECT_EQ(nextRequest()["body"], first["body"]);
    EXPECT_THAT(arrivals(), ElementsAre("while connecting", "after the login request"));
}

TEST_F(Session, AnOldLoginIsResentAsDataAndItsAnswerRepeatsNothing)
{
    beginLogin(server.address());
    // This login is left without an answer, so it waits in the buffer like any other request when
    // the link drops.
    const Value lost = acceptRegistration();
    store("once");
    dropAndReconnect();
    const Value login = acceptRegistration();
    EXPECT_EQ(login["body"]["data"]["info"]["aid"], lost["body"]["data"]["info"]["aid"]);
    answer(login);

    const Value resent = nextRequest();
    EXPECT_EQ(resent["body"], lost["body"]);
    // The new link has its own login, so the old one goes out with an unchanged body but as plain
    // data, without the header that marks a login.
    EXPECT_EQ(resent["path"], "/data");
    EXPECT_FALSE(resent["headers"].contains("x-ca-websocket_api_type"));
    answer(resent);
    // If the answer to the old login were taken for a fresh login, "once" would be sent a second
    // time and be listed twice.
    EXPECT_THAT(arrivals(), ElementsAre("once"));
}

TEST_F(Session, ARequestTooLongToSendIsGivenUpAndHoldsUpNothing)
{
    const std::string tooLong(8192, 'x');
    // One oversized request is made before the login and one after it, to cover both the backlog
    // and a link that is already up. Hence the two errors expected below.
    store(tooLong);
    store("next");
    logIn();
    EXPECT_THAT(callbacks, ElementsAre(true));
    store(tooLong);

    EXPECT_THAT(arrivals(), ElementsAre("next"));
    // The one left is "next", which arrivals() reads without answering. Both oversized requests
    // have gone from the buffer.
    EXPECT_EQ(link().unanswered(), 1);
    EXPECT_THAT(log.errors(),
                testing::Contains(testing::HasSubstr("C2S_preference cannot be sent")).Times(2));
}

TEST_F(Session, HeartbeatsComeEvery25SecondsAndSetTheClock)
{
    logIn();
    EXPECT_EQ(server.next().bytes, "H1");
    say({"HO#1800000000000"});
    EXPECT_EQ(Utils::currentTime(), 1'800'000'000'000);

    // 24.9 s is just short of the interval, and the 0.1 s after it completes the 25 s.
    runFrame(24.9);
    EXPECT_EQ(heartbeats(), 1);
    runFrame(0.1);
    EXPECT_EQ(server.next().bytes, "H1");
    // The clock runs on from the server's time: 1,800,000,000,000 ms plus 25,000 ms of frames.
    EXPECT_EQ(Utils::currentTime(), 1'800'000'025'000);
}

TEST_F(Session, APauseLastsItsTimeAndNothingGoesOutBeforeTheNextLogin)
{
    logIn();
    // The number after "@" is the pause in seconds. Without one the pause is 3600 s, and 0 becomes
    // 1 s.
    for (const auto& [frame, seconds] :
         {std::pair{"offline#maintenance@600", 600}, {"offline#", 3600}, {"offline#@0", 1}}) {
        const int beats = heartbeats();
        say({frame});
        EXPECT_TRUE(NetWorkSocket::netWorkIsOffLine());
        expectAttemptAfter(seconds);
        ASSERT_TRUE(eventually([] { return !NetWorkSocket::netWorkIsOffLine(); }));
        // Made when the pause is over but the new login has not been sent, the moment at which a
        // request could overtake it.
        store("held back");

        const Value login = acceptRegistration();
        ASSERT_EQ(login["path"], "/login");
        EXPECT_EQ(heartbeats(), beats);
        answer(login);
        // Clears "held back" from the buffer, so the next round again finds a login as its first
        // request.
        answer(nextRequest());
    }
    // The first link and one more for each of the three pauses.
    EXPECT_EQ(server.opened(), 4);
}

// A frame after a long time without frames, as after the window was minimised, brings the close of an idle
// link together with the heartbeat that has fallen due. One failed connection is one drop handling.
TEST_F(Session, AHeartbeatDueInTheFrameOfTheCloseStartsNoSecondDropHandling)
{
    logIn();
    // Posted rather than called, so that the close is handled inside the long frame below,
    // together with the heartbeat.
    engine::timers::post([] { NetWorkSocket::Instance().OnClosed(1006, "gone"); });
    runFrame(NetWorkSocket::HEARTBEAT_TIME / 1000.0 + 1);
    EXPECT_EQ(log.count("这个是close监听"), 1);
    expectAttemptAfter(5);
    answer(acceptRegistration());
    EXPECT_EQ(server.opened(), 2);
}

/// A login reply that does not let the client in, with the wait for the next attempt: the server's pause, or
/// the wait for an answer and then the reconnect's.
struct NoLogin {
    const char* name;
    const char* outcome;
    double givesUpAfter; ///< 0 where the client does not give up, but pauses
    // Counted from the moment of giving up, or from the reply where the client pauses instead.
    double attemptsAfter;
};

// GoogleTest finds this by its signature and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const NoLogin& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ARefusedLogin : public Session, public testing::WithParamInterface<NoLogin> {};

// A server answers what goes out on a link whose login it refused with errors, which would take the requests
// off the buffer for good. So nothing goes out on it, and what waits follows the next login that is let in.
TEST_P(ARefusedLogin, LeavesTheLinkLoggedOutAndWhatWaitsFollowsTheNextLoginOnce)
{
    const NoLogin& refusal = GetParam();
    logIn();
    dropAndReconnect();
    store("made while the link was down");
    const Value login = acceptRegistration();
    // Taken after the login has gone out, so any later increase means that something was sent on
    // the refused link.
    const int requests = log.count("request:  ");
    const int beats = heartbeats();

    answer(login, parseJson(refusal.outcome));
    EXPECT_FALSE(link().isNetValid());
    if (refusal.givesUpAfter > 0)
        expectGivingUpAfter(refusal.givesUpAfter);
    expectAttemptAfter(refusal.attemptsAfter);
    EXPECT_EQ(log.count("request:  "), requests) << "something went out on the refused link";
    EXPECT_EQ(heartbeats(), beats);

    answer(acceptRegistration());
    EXPECT_TRUE(link().isNetValid());
    EXPECT_THAT(arrivals(), ElementsAre("made while the link was down"));
}

// ServerBusy takes 30 s to give up and 5 s to reconnect, 35 s in all. For AReloginDelay a
// must_delay of 2 leads to an attempt after 3 s.
INSTANTIATE_TEST_SUITE_P(
    Session, ARefusedLogin,
    testing::Values(NoLogin{"ServerBusy", R"({"err": "SERVER BUSY", "data": {"basic": {}}})", 30, 5},
                    NoLogin{"AReloginDelay", R"({"err": "RELOGIN MUST DELAY", "data": {"must_delay": 2}})", 0,
                            3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Session, TwoDropsCloseTogetherMakeOneSocketWhoseHeartbeatGoesOn)
{
    logIn();
    link().onDropLine();
    runFrame(2);
    link().onDropLine();
    // The drops come at 0 s and 2 s and each waits 5 s, so their attempts fall due at 5 s and 7 s:
    // 3 s from here, then 2 s more.
    expectAttemptAfter(3);
    answer(acceptRegistration());
    expectAttemptAfter(2);

    const int beats = heartbeats();
    // With the 2 s already run this makes 25 s since the login, so the second attempt must not
    // have restarted the heartbeat's interval.
    runFrame(23);
    EXPECT_EQ(heartbeats(), beats + 1);
    EXPECT_TRUE(link().isNetValid());
    EXPECT_EQ(server.opened(), 2);
}

TEST_F(Session, AServerThatSaysNothingIsLeftAndTriedAgainUntilItAnswers)
{
    beginLogin(server.address());
    ASSERT_TRUE(server.next().bytes.starts_with("RG#"));
    expectGivingUpAfter(30);
    expectAttemptAfter(5);

    // Here the registration is acknowledged but the login is not answered, which is a separate 30
    // s wait with its own log message.
    acceptRegistration();
    expectGivingUpAfter(30);
    expectAttemptAfter(5);

    // Replies that the client cannot read are no answer either.
    std::string crowded = R"({"basic": {})";
    // Builds valid JSON with 10,001 members in one object; the other reply is short but holds half
    // of a surrogate pair.
    for (int member = 1; member <= 10'000; ++member)
        crowded += ",\"m" + std::to_string(member) + "\": 0";
    for (const std::string& data : {crowded + "}", std::string(R"({"basic": {}, "uid": "\ud800"})")}) {
        // The replies carry the seq of the real login, so they fail for their content and not for
        // want of a matching request.
        const std::string seq = toText(acceptRegistration()["body"]["seq"]);
        say({R"({"status": 200, "body": {"type": "S2C_reg_login", "seq": ")" + seq + R"(", "data": )" + data +
             "}}"});
        expectGivingUpAfter(30);
        expectAttemptAfter(5);
    }
    EXPECT_TRUE(callbacks.empty());
    answer(acceptRegistration());
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(
        log.count("the server has not acknowledged the registration in 30 s: the connection has failed"), 1);
    // One login met with silence and two with unreadable replies.
    EXPECT_EQ(log.count("the server has not answered the login in 30 s: the connection has failed"), 3);
}

TEST_F(Session, ALinkIsLeftWhenTwoHeartbeatsInARowGoUnanswered)
{
    logIn();
    say({"HO#1800000000000"});
    // The beat sent at login was answered, so these two are the first to go without an answer.
    for (int beat = 1; beat <= 2; ++beat)
        runFrame(25);
    EXPECT_EQ(heartbeats(), 3);
    expectGivingUpAfter(25);
    // At the third interval the client gives up instead of sending a fourth beat.
    EXPECT_EQ(heartbeats(), 3);
    expectAttemptAfter(5);

    answer(acceptRegistration());
    runFrame(25);
    expectGivingUpAfter(25);
    // The count starts afresh on the new link: one beat at login and one after 25 s, both
    // unanswered, so it is left after 50 s.
    EXPECT_EQ(heartbeats(), 5);
    EXPECT_EQ(log.count("the server has not answered 2 heartbeats: the connection has failed"), 2);
}

TEST_F(Session, AnUnreachableServerIsTriedEveryFiveSecondsWithoutEnd)
{
    struct Notices : Listener {
        Notices() { listen("take", EventID::SHOW_REBINDING); }
        Handlers handlers() const override { return {{"take", &Notices::take}}; }
        void take() { ++count; }
        int count = 0;
    } notices;

    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where connections fail.
    const std::string nobodyListens = ScriptedServer().address();
    beginLogin(nobodyListens);
    for (int drop = 1; drop <= 22; ++drop) {
        ASSERT_TRUE(eventually([&] { return log.count("socket 连接错误") == drop; }));
        // The first 20 failures pass silently; the 21st brings one notice and the 22nd a second.
        EXPECT_EQ(notices.count, std::max(drop - 20, 0));
        // Changed before the wait, so the next attempt must read the address anew to reach the
        // live server.
        if (drop == 22)
            Basic::server = server.address();
        expectAttemptAfter(5);
    }
    answer(acceptRegistration());
    dropAndReconnect();
    // A drop after a successful login adds no notice, so the login has set the count of failures
    // back.
    EXPECT_EQ(notices.count, 2);
}

} // namespace
} // namespace tumblor::test

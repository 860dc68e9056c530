/*
 * Checks that NetWork, a second transport, frames and handles messages as NetWorkSocket does while
 * keeping its own socket and login state. Each transport is pointed at its own scripted server, so
 * a frame on the wrong socket shows up at the wrong server. Outgoing frames are compared after
 * their signatures are checked and their varying headers blanked; incoming ones are followed
 * through listeners, the log and the heartbeat time. A test has to wait until the server too sees
 * the connection open before the server sends.
 */
#include "foundation/utils/clock.hpp"
#include "net/net_work_transport.hpp"
#include "support/event_probe.hpp"
#include "support/link.hpp"

namespace tumblor::test {
namespace {

/// The second transport beside the game's connection, each talking to a server of its own.
class SecondTransport : public LinkTest {
protected:
    // The two connections differ in address and device alone, so other differences between their
    // frames come from the transports.
    static Value connection(const ScriptedServer& server, std::string_view device)
    {
        return {{"host", server.address()}, {"pg", "tumblor"}, {"deviceID", device}, {"random", ""}};
    }

    // Waits for both clients and both servers, since either end may see the connection open first.
    void openBoth()
    {
        NetWorkSocket::Instance().init(connection(game, "game"));
        NetWork::init(connection(second, "second"));
        ASSERT_TRUE(eventually([this] {
            return !NetWorkSocket::netWorkIsOffLine() && !NetWork::netWorkIsOffLine() && bothEnds(game) &&
                   bothEnds(second);
        }));
    }

    /// The client's open is not yet the server's, which sends to the connections that it has seen open.
    static bool bothEnds(const ScriptedServer& server) { return server.opened() == 1; }

    /// The outer request in a frame, once its signature checks out, with what differs from frame to frame or
    /// from connection to connection blanked.
    static Value sameInEveryFrame(const engine::SocketMessage& frame, std::string_view device)
    {
        EXPECT_TRUE(frame.binary);
        Value request = parseJson(unscrambled(frame.bytes));
        Value& headers = request["headers"];
        // A copy, because the signature is computed over plain strings while the returned request
        // keeps its headers as arrays.
        Value plain = request;
        for (Value& value : plain["headers"])
            value = Value(value[0]);
        // Has to come before the loop below, which blanks the signature and the headers it is
        // checked with.
        EXPECT_EQ(headers["X-Ca-Signature"][0], NetWorkSocket::getSignature(plain, kSecret));
        EXPECT_EQ(headers["x-ca-deviceid"][0], std::string(device) + "@" + kKey);
        for (const char* name :
             {"X-Ca-Signature", "X-Ca-Timestamp", "X-Ca-Nonce", "Content-Md5", "x-ca-deviceid"})
            headers[name] = "";
        return request;
    }

    ScriptedServer game;
    ScriptedServer second;
};

TEST_F(SecondTransport, SendsTheGameConnectionsFramesOnASocketOfItsOwn)
{
    openBoth();
    const Value body = {
        {"type", "C2S_reg_login"}, {"data", {{"pg", "tumblor"}, {"名字", "玩家"}}}, {"seq", "100001"}};
    for (const bool login : {true, false}) {
        NetWorkSocket::request(body, login, false);
        // The last argument is varied here but fixed at false for the game's connection; the
        // frames must match all the same.
        NetWork::request(body, login, !login);
        const Value theirs = sameInEveryFrame(game.next(), "game");
        EXPECT_EQ(sameInEveryFrame(second.next(), "second"), theirs) << "login " << login;
        // Equal frames could both be wrong, so the body is also compared with what was passed in.
        EXPECT_EQ(theirs["body"], body);
    }

    // These go out as given, without signing or scrambling. Reading each server in turn shows that
    // neither got the other's text.
    NetWork::requestText("RG#x");
    NetWork::send("", "\x01\x02", true);
    NetWorkSocket::requestText("mine");
    EXPECT_EQ(second.next().bytes, "RG#x");
    EXPECT_EQ(second.next().bytes, "\x01\x02");
    EXPECT_EQ(game.next().bytes, "mine");
}

TEST_F(SecondTransport, TakesRepliesAndSystemFramesAsTheGameConnectionDoes)
{
    NetWork::init(connection(second, "second"));
    ASSERT_TRUE(eventually([this] { return !NetWork::netWorkIsOffLine() && bothEnds(second); }));
    const Replies replies("S2C_x");
    const EventProbe broadcasts("NF");

    // Refused for its status. It is sent first, so the two replies counted below being numbers 2
    // and 3 shows that it was dropped and not merely late.
    second.sendText(R"({"status":500,"body":{"type":"S2C_x","seq":"1"}})");
    second.sendBinary(scrambled(R"({"status":200,"body":{"type":"S2C_x","seq":"2"}})"));
    second.sendText(R"({"status":"200","body":{"type":"S2C_x","seq":"3"}})");
    second.sendBinary(scrambled("NF#news"));
    ASSERT_TRUE(eventually([&] { return replies.bodies.size() == 2 && broadcasts.count == 1; }));
    EXPECT_EQ(replies.bodies[0]["seq"], "2");
    EXPECT_EQ(replies.bodies[1]["seq"], "3");

    // A refused login starts nothing. One that is let in starts its heartbeat on its socket, and on its
    // socket alone.
    EXPECT_FALSE(NetWork::getSocketLoginSucc());
    // The refusal goes ahead of the accepted login on the same socket, so a heartbeat it started
    // would be in the log by the time H1 arrives.
    second.sendText(R"({"status":200,"body":{"type":"S2C_reg_login","seq":"4","err":"busy","data":{}}})");
    second.sendText(R"({"status":200,"body":{"type":"S2C_reg_login","seq":"5","data":{}}})");
    EXPECT_EQ(second.next().bytes, "H1");
    EXPECT_EQ(log.count("发送心跳:H1"), 1) << "the refused login started one too";
    EXPECT_TRUE(NetWork::getSocketLoginSucc());
    // The login flag belongs to one transport and is not shared, unlike Utils::heartTime below.
    EXPECT_FALSE(NetWorkSocket::getSocketLoginSucc());

    second.sendText("HO#1700000000000");
    EXPECT_TRUE(eventually([] { return Utils::heartTime == 1'700'000'000'000; }));
}

TEST_F(SecondTransport, ItsPauseLeavesTheGameConnectionHearingItsDrops)
{
    openBoth();
    NetWork::outAction();
    ASSERT_TRUE(eventually([this] { return second.closed() == 1; }));
    EXPECT_TRUE(NetWork::netWorkIsOffLine());
    EXPECT_FALSE(NetWorkSocket::netWorkIsOffLine());
    // The pause closes the second socket without setting off the close listener that the game's
    // connection logs from.
    EXPECT_EQ(log.count("这个是close监听"), 0);

    // The listener must still be in place after the pause, so a real drop is logged exactly once.
    game.hangUp();
    EXPECT_TRUE(eventually([this] { return log.count("这个是close监听") == 1; }));
}

} // namespace
} // namespace tumblor::test

/*
 * Checks that the client gets away from a server that sends oversized or endless messages or never
 * completes the handshake. PlainServer writes WebSocket messages and fragments by hand, so a test
 * can stop at a point where a proper server would go on. Each scenario ends with the drop and the
 * attempt 5 s later, and that attempt supplies the connection for the next round. The server must
 * therefore accept exactly once per attempt.
 */
#include "support/link.hpp"
#include "support/plain_server.hpp"

namespace tumblor::test {
namespace {

/// The client against a server that speaks bare TCP and does what a working server would not.
class UnrulyServer : public LinkTest {
protected:
    /// Takes the connection, and answers its registration and login as a working server does.
    void logIn()
    {
        server.accept();
        ASSERT_TRUE(server.next().payload.starts_with("RG#"));
        server.write(PlainServer::message(PlainServer::kText, "RO#1"));
        const Value login = parseJson(unscrambled(server.next().payload));
        // The reply must repeat the seq of the login just read, which is why the login has to be
        // parsed here.
        const Value body = {
            {"type", "S2C_reg_login"}, {"seq", login["body"]["seq"]}, {"data", {{"basic", {}}}}};
        server.write(PlainServer::message(PlainServer::kText, toJson({{"status", 200}, {"body", body}})));
        // Writing the reply does not mean that the client has handled it; a test that went on at
        // once might still meet a link that is logged out.
        ASSERT_TRUE(eventually([] { return NetWorkSocket::getSocketLoginSucc(); }));
    }

    int drops() const { return log.count("这个是close监听"); }

    PlainServer server;
};

TEST_F(UnrulyServer, AMessageBeyondTheLimitDropsTheLinkBeforeAndAfterTheLogin)
{
    // 17 MiB, or 17,825,792 bytes.
    const std::string tooLarge(std::size_t{17} << 20U, 'x');
    beginLogin(server.address());
    for (const bool loggedIn : {false, true})
        for (const std::size_t pieceBytes : {std::size_t{0}, std::size_t{1} << 20U}) {
            // The log keeps the drops of earlier rounds, so each of the four rounds looks for an
            // increase and not for a fixed number.
            const int before = drops();
            if (loggedIn)
                logIn();
            else
                server.accept();
            server.write(PlainServer::message(PlainServer::kText, tooLarge, pieceBytes));
            // 1009 is the WebSocket close code for a message that is too big to process.
            EXPECT_EQ(server.closeCode(), 1009);
            ASSERT_TRUE(eventually([&] { return drops() > before; }));
            expectAttemptAfter(5);
        }
}

TEST_F(UnrulyServer, AMessageThatNeverEndsHoldsUpTheLinkOnlyUntilItsAnswersAreOverdue)
{
    beginLogin(server.address());
    // Before the login 10 + 20 s make up the 30 s allowed for its answer. After it 25 + 25 s make
    // up the two heartbeats that may go unanswered.
    const struct {
        bool loggedIn;
        double before, after; // the message starts, and then goes on
    } cases[] = {{false, 10, 20}, {true, 25, 25}};
    for (const auto& [loggedIn, before, after] : cases) {
        if (loggedIn) {
            logIn();
        } else {
            server.accept();
            ASSERT_TRUE(server.next().payload.starts_with("RG#"));
            server.write(PlainServer::message(PlainServer::kText, "RO#1"));
            // Takes the login off the connection and leaves it without an answer.
            server.next();
        }
        server.write(PlainServer::fragment(PlainServer::kText, false, R"({"status": 200, )"));
        engine::scene::runFrame(before);
        // This piece does not finish the message either. It shows that arriving data does not
        // extend the wait.
        server.write(PlainServer::fragment(PlainServer::kContinuation, false, R"("body": )"));
        expectGivingUpAfter(after);
        expectAttemptAfter(5);
    }
}

TEST_F(UnrulyServer, AHandshakeLeftUnansweredIsAFailedAttempt)
{
    beginLogin(server.address());
    server.accept(false);
    // The library gives up on it after a few seconds.
    ASSERT_TRUE(eventually([&] { return drops() == 1; }));
    expectAttemptAfter(5);
    // A full login on the following attempt shows that the failed handshake left nothing behind
    // that blocks the link.
    logIn();
}

} // namespace
} // namespace tumblor::test

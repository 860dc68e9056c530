/*
 * Runs the real client code against a local server that keeps its records in a file. Requests go
 * out through SocketSend and the link, the server applies and stores them, and replies return as
 * events. The tests check that each request takes effect once across lost lines and restarts, that
 * records survive a restart or are set aside when unreadable, and that a connection gets in by
 * registering first and then logging in with the right key and signature.
 */
#include "server/local_server.hpp"

#include "desktop/server_choice.hpp"
#include "engine/system/clock.hpp"
#include "engine/system/websocket.hpp"
#include "foundation/utils/clock.hpp"
#include "net/socket_send.hpp"
#include "state/game_config.hpp"
#include "state/game_data.hpp"
#include "state/other_data.hpp"
#include "support/link.hpp"
#include "support/temp_folder.hpp"

#include <fstream>

namespace tumblor::test {
namespace {

using testing::ElementsAre;

class PlayingLocally : public LinkTest {
protected:
    // A second call destroys the running server before it builds the next one on the same file, so
    // the new one knows only what was stored.
    void open(std::string_view options = "{}") { server.emplace(file, kKey, kSecret, parseJson(options)); }

    // True once the link is up and no request awaits its reply; false if that does not happen in
    // time.
    [[nodiscard]] static bool settled()
    {
        return eventually([] { return link().isNetValid() && link().unanswered() == 0; });
    }

    // Declared first because `file` is built from it, and destroyed last, after the server that
    // uses the file.
    TempFolder folder;
    std::filesystem::path file = folder.path() / "server.db";
    std::optional<LocalServer> server;
};

/// A request with only the headers that the server looks at.
std::string request(std::string_view path, std::string_view key, std::string_view signingSecret)
{
    Value outer = {{"method", "POST"},
                   {"path", path},
                   {"querys", Value::object()},
                   {"headers", {{"X-Ca-Key", key}, {"x-ca-deviceid", "d@"}}},
                   {"body", parseJson(R"({"type": "C2S_reg_login", "data": {"info": {}}, "seq": "1"})")}};
    // The signature covers the headers as plain values, so it has to be made before the loop below
    // wraps each value in an array of one.
    outer["headers"]["X-Ca-Signature"] = NetWorkSocket::getSignature(outer, signingSecret);
    for (Value& value : outer["headers"])
        value = Value::array({value});
    return toJson(outer);
}

TEST_F(PlayingLocally, TheClientLogsInAndAllItsRequestsAreAnswered)
{
    open(R"({"debugAccount": true, "settings": {"onlineConfig": {"base_coin_number": 7}}})");
    // Has to listen before the request goes out, or the reply could be missed.
    const Replies games(EventID::S2C_202202game_list);
    beginLogin(server->address());
    // These follow at once, without waiting for the login, so they must be held or sent in such a
    // way that none is lost.
    SocketSend::C2S_202202_game_list();
    SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
    SocketSend::C2S_credit202107_list();
    ASSERT_TRUE(settled());
    LocalData::saveDataToServer();
    // The text is taken right after saving, since the document may change while the replies come
    // in.
    const std::string mirrored = LocalData::document();
    ASSERT_TRUE(settled());

    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_EQ(GameConfig::base_coin_number(), 7);
    EXPECT_TRUE(OtherData::gm_user);
    EXPECT_EQ(Utils::heartTime, engine::clock::unixMillis());
    EXPECT_EQ(games.bodies.size(), 1);
    EXPECT_EQ(server->preferences(OtherData::getUid())["LocalData"], mirrored);
    EXPECT_FALSE(log.has("Exception"));
}

TEST_F(PlayingLocally, AfterAnOutageEveryRequestHasBeenAppliedOnce)
{
    open();
    beginLogin(server->address());
    ASSERT_TRUE(settled());
    const std::string uid = OtherData::getUid();
    const Replies orders(EventID::S2C_202202_duihuan);

    // These two arrive, but the line is gone before a frame can deliver their replies.
    SocketSend::C2S_202202_duihuan(10101, 101, 500, "ac1", "player");
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    link().onDropLine();
    // The server has applied both requests, but the client has no replies and still counts them as
    // open. It will send them again, and the server has to recognize them.
    ASSERT_TRUE(eventually([&] { return server->watchedVideos(uid) == 1; }));
    server->stop();
    // Made while the server is down, so it has to wait for the new connection.
    SocketSend::C2S_ad202202_event_cuttime(2, 0);

    expectAttemptAfter(5);
    // The first attempt must have failed before the server returns; the second, five seconds on,
    // then gets through.
    ASSERT_TRUE(eventually([&] { return log.has("socket 连接错误"); }));
    server->start();
    expectAttemptAfter(5);
    ASSERT_TRUE(settled());
    // The amounts add up, 1 + 2 = 3. Applying the repeated first request again would give 4.
    EXPECT_EQ(server->watchedVideos(uid), 3);
    EXPECT_EQ(server->orders(uid).size(), 1);
    // The order was sent twice but is stored once, and its reply is delivered to the game once.
    ASSERT_EQ(orders.bodies.size(), 1);
    EXPECT_EQ(orders.bodies[0]["data"]["order"]["account"], "player");

    server->refuseRequests("Closed today");
    SocketSend::C2S_202202_duihuan(10101, 101, 500, "ac1", "player");
    ASSERT_TRUE(settled());
    EXPECT_EQ(orders.bodies.back()["err"], "Closed today");
    // The refused order is answered with the error and leaves no record, so the count stays at 1.
    EXPECT_EQ(server->orders(uid).size(), 1);
}

TEST_F(PlayingLocally, WhatWasSentJustBeforeClosingComesBackWithTheNextStart)
{
    open();
    beginLogin(server->address());
    ASSERT_TRUE(settled());
    // Queues 199 saves without waiting for any reply, so many are still on their way when the link
    // is closed.
    for (int level = 2; level <= 200; ++level) {
        GameData::Info["currentLevel"] = level;
        LocalData::saveDataToServer();
    }
    const std::string last = LocalData::document();
    leaveServer();
    // Closing gives the saves only a moment to go out, and a server that stops drops what it has not read.
    ASSERT_TRUE(eventually([&] { return server->preferences(OtherData::getUid())["LocalData"] == last; }));

    open();
    // The client's own level is set back, so a 200 at the end can only have come from the stored
    // records.
    GameData::Info["currentLevel"] = 1;
    beginLogin(server->address());
    // One callback belongs to each login, and the second tells that the new one is complete.
    ASSERT_TRUE(eventually([&] { return callbacks.size() == 2; }));
    EXPECT_EQ(GameData::Info["currentLevel"], 200);
}

TEST_F(PlayingLocally, DamagedRecordsAreSetAsideAndTheGameStillLogsIn)
{
    // The temporary stream closes at the end of the statement, so all 5000 bytes are in the file
    // before the server opens it.
    std::ofstream(file) << std::string(5000, 'x');
    open();
    beginLogin(server->address());
    EXPECT_TRUE(settled());
    // The unreadable file is kept whole under another name, not overwritten.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), 5000);
}

TEST_F(PlayingLocally, OnlyTheRightKeyAndSignatureInTheRightOrderGetIn)
{
    open();
    std::vector<std::string> answers;
    // Speaks to the server without the client's link. Text and binary answers go into one list,
    // the binary ones unscrambled, so the table below can compare them all as plain text.
    engine::WebSocket socket(
        server->address(),
        {.opened = [] {},
         .text = [&](const std::string& text) { answers.push_back(text); },
         .binary = [&](const std::string& bytes) { answers.push_back(unscrambled(bytes)); }});
    ASSERT_TRUE(eventually([&] { return socket.state() == engine::WebSocket::State::Open; }));

    const std::string login = request("/login", kKey, kSecret);
    // All turns share one connection, and their order matters. The same login is refused before
    // the registration that "RO#" confirms, and accepted at the end, which also shows that no
    // refusal closes the connection. A readable request with a wrong key, path or signature gets
    // 401; a frame that cannot be read as a request gets 400, as does the login cut off right
    // after its key.
    const std::vector<std::pair<engine::SocketMessage, std::string>> talk{
        {{"RG#d@987654321#N#987654321"}, R"({"status":401)"},
        {{scrambled(login), true}, R"({"status":401)"},
        {{"RG#d@" + kKey + "#N#" + kKey}, "RO#"},
        {{scrambled(request("/data", kKey, kSecret)), true}, R"({"status":401)"},
        {{scrambled(request("/login", "987654321", kSecret)), true}, R"({"status":401)"},
        {{scrambled(request("/login", kKey, "another secret")), true}, R"({"status":401)"},
        {{scrambled(login, "another secret"), true}, R"({"status":400)"},
        {{scrambled(login.substr(0, login.find(kKey) + kKey.size())), true}, R"({"status":400)"},
        {{scrambled(R"({"headers":7})"), true}, R"({"status":400)"},
        {{"hello"}, R"({"status":400)"},
        {{scrambled(login), true}, R"({"status":200)"},
    };
    for (const auto& [frame, expected] : talk) {
        // Each frame waits for its own answer before the next is sent, so the last answer always
        // belongs to the current turn.
        const std::size_t turn = answers.size();
        frame.binary ? socket.sendBinary(frame.bytes) : socket.sendText(frame.bytes);
        ASSERT_TRUE(eventually([&] { return answers.size() > turn; }));
        EXPECT_THAT(answers.back(), testing::StartsWith(expected)) << "turn " << turn;
    }
    // Even refused requests must not put the key into the log.
    EXPECT_FALSE(log.has(kKey));
}

} // namespace
} // namespace tumblor::test

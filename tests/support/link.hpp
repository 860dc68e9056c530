#pragma once

#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/utils/codec.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/net_work_socket.hpp"
#include "net/server_logic.hpp"
#include "state/local_data.hpp"
#include "support/captured_log.hpp"
#include "support/scripted_server.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tumblor::test {

inline const std::string kKey = "123456789";
inline const std::string kSecret = "0123456789abcdefghijABCDEFGHIJxy";

inline std::string scrambled(std::string_view text, std::string_view secret = kSecret)
{
    return Utils::midata(Utils::zlibCompress(text), secret);
}

inline std::string unscrambled(std::string_view frame)
{
    return Utils::InDeflate(Utils::unmidata(frame, kSecret));
}

/// Keeps the bodies of the replies of one type.
class Replies : public Listener {
public:
    explicit Replies(std::string_view type) { listen("take", type); }
    Handlers handlers() const override { return {{"take", &Replies::take}}; }

    std::vector<Value> bodies;

private:
    void take(const Value& body) { bodies.push_back(body); }
};

/// The client's side of the link, with no game around it.
class LinkTest : public testing::Test {
protected:
    LinkTest()
    {
        Basic::appKey(kKey);
        Basic::appSecret(kSecret);
        LocalData::init();
    }

    void beginLogin(const std::string& address)
    {
        Basic::server = address;
        ServerLogic::Instance().beginLogin([this](auto*, bool success) { callbacks.push_back(success); },
                                           nullptr);
    }

    static NetWorkCtrl& link() { return NetWorkCtrl::Instance(); }

    /// How many connection attempts there have been.
    int attempts() const { return log.count("进入initScoket"); }

    /// How many times the client has given up on a server that fell silent.
    int givenUp() const { return log.count("the connection has failed"); }

    /// Lets that time pass, and expects one new attempt at its very end.
    void expectAttemptAfter(double seconds) { expectOneMoreAfter(seconds, &LinkTest::attempts); }

    /// Lets that time pass, and expects the client to give up on the connection at its very end.
    void expectGivingUpAfter(double seconds) { expectOneMoreAfter(seconds, &LinkTest::givenUp); }

    CapturedLog log;
    std::vector<bool> callbacks;

private:
    void expectOneMoreAfter(double seconds, int (LinkTest::*count)() const)
    {
        constexpr double kMoment = 0.01;
        const int before = (this->*count)();
        engine::scene::runFrame(std::max(seconds - kMoment, 0.0));
        EXPECT_EQ((this->*count)(), before) << "before " << seconds << " s";
        engine::scene::runFrame(kMoment);
        EXPECT_EQ((this->*count)(), before + 1) << "after " << seconds << " s";
    }
};

/// The client against a server whose every word the test chooses.
class ScriptedLinkTest : public LinkTest {
protected:
    /// The next outer request, past any heartbeats.
    Value nextRequest()
    {
        engine::SocketMessage frame = server.next();
        while (frame.bytes == "H1")
            frame = server.next();
        return parseJson(unscrambled(frame.bytes));
    }

    /// Acknowledges the next registration, and gives the login request that follows.
    Value acceptRegistration()
    {
        while (!server.next().bytes.starts_with("RG#")) {
        }
        server.sendText("RO#1");
        return nextRequest();
    }

    /// Sends a frame and waits until the client has handled it.
    void say(const engine::SocketMessage& frame)
    {
        const auto handled = [this] { return log.count("OnMessageRecv") + log.count("OnBinaryRecv"); };
        const int before = handled();
        frame.binary ? server.sendBinary(frame.bytes) : server.sendText(frame.bytes);
        ASSERT_TRUE(eventually([&] { return handled() > before; }));
    }

    /// `outcome` holds the reply's "data" or "err".
    void answer(const Value& request, const Value& outcome = {{"data", {{"basic", Value::object()}}}})
    {
        const Value& envelope = request["body"];
        Value body = {{"type", "S2C" + toText(envelope["type"]).substr(3)}, {"seq", envelope["seq"]}};
        body.update(outcome);
        say({scrambled(toJson({{"status", 200}, {"body", body}})), true});
    }

    void logIn()
    {
        beginLogin(server.address());
        answer(acceptRegistration());
    }

    void dropAndReconnect()
    {
        const int drops = log.count("这个是close监听");
        server.hangUp();
        ASSERT_TRUE(eventually([&] { return log.count("这个是close监听") > drops; }));
        expectAttemptAfter(5);
    }

    ScriptedServer server;
};

} // namespace tumblor::test

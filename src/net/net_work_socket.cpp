/*
 * Holds the WebSocket to the game server and turns what happens on it into posted events and
 * replies for NetWorkCtrl. init registers the handlers and opens the socket; requests are signed,
 * compressed and encoded on the way out, and binary frames are decoded in the reverse order on the
 * way in. One timer limits the wait for the registration and the login, another sends heartbeats
 * once the login is accepted. A close, an error or a silence that lasts too long clears the socket
 * and both timers, then posts an event that leads through onIOError to NetWorkCtrl::onDropLine,
 * which plans the next attempt.
 */
#include "net/net_work_socket.hpp"

#include "engine/system/log.hpp"
#include "engine/system/websocket.hpp"
#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/codec.hpp"
#include "net/delay_log.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/server_logic.hpp"
#include "platform/andrio.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tumblor {

using engine::WebSocket;

namespace {

/// A frame such as "HO#1700000000000" is posted under the name before the "#".
void postSystemFrame(const std::string& text)
{
    const auto mark = text.find('#');
    if (mark == std::string::npos)
        return;
    const std::string name = text.substr(0, mark);
    UtilsLog::log("socket 系统分发: " + name);
    // Only the handlers of these two events read what follows the "#", so only they are given the
    // frame.
    if (name == EventID::EVENT_HEARBEAT || name == EventID::BC_OFFLINE)
        notify(name, std::vector{text});
    else
        notify(name);
}

} // namespace

NetWorkSocket::NetWorkSocket() : data(std::make_unique<Value>()) {}

NetWorkSocket& NetWorkSocket::Instance()
{
    // This instance is never deleted, so the socket events and timers that capture it always find
    // it alive.
    static auto* instance = new NetWorkSocket;
    return *instance;
}

Handlers NetWorkSocket::handlers() const
{
    return {
        {"onIOError", &NetWorkSocket::onIOError},     {"eventClose", &NetWorkSocket::eventClose},
        {"socketSucc", &NetWorkSocket::socketSucc},   {"onOffline", &NetWorkSocket::onOffline},
        {"onHeartbeat", &NetWorkSocket::onHeartbeat},
    };
}

void NetWorkSocket::on(std::string_view eventName, std::string_view methodName)
{
    listen(methodName, eventName);
}

void NetWorkSocket::off(std::string_view eventName, std::string_view methodName)
{
    stopListening(methodName, eventName);
}

void NetWorkSocket::listenOnce(std::string_view eventName, std::string_view methodName)
{
    // init runs for every attempt. Without the removal, handlers would pile up and one drop would
    // be handled several times.
    off(eventName, methodName);
    on(eventName, methodName);
}

void NetWorkSocket::ignoreDrops()
{
    off(EventID::EVENT_IO_ERROR, "onIOError");
    off(EventID::EVENT_CLOSE, "eventClose");
}

bool NetWorkSocket::isOpen() const
{
    return socket && socket->state() == WebSocket::State::Open;
}

bool NetWorkSocket::getSocketLoginSucc(const NetWorkSocket& transport)
{
    // The flag alone is not enough: it stays set until disposeSocket, while the socket may have
    // left the open state before that.
    return transport.isSocketLoginSucc && transport.isOpen();
}

bool NetWorkSocket::netWorkIsOffLine(const NetWorkSocket& transport)
{
    const bool open = transport.isOpen();
    UtilsLog::log(open ? "netWorkIsOffLine网络已经连接" : "netWorkIsOffLine网络没有连接");
    return !open;
}

void NetWorkSocket::init(const Value& connection)
{
    *data = connection;
    // The handlers are in place before the socket is made, so that even an early failure is heard.
    listenOnce(EventID::EVENT_IO_ERROR, "onIOError");
    listenOnce(EventID::BC_OFFLINE, "onOffline");
    listenOnce(EventID::EVENT_SOCKET_SUCC, "socketSucc");
    listenOnce(EventID::EVENT_CLOSE, "eventClose");
    initScoket(toText(field(*data, "host")));
}

void NetWorkSocket::initScoket(const std::string& host)
{
    UtilsLog::log("进入initScoket");
    // A socket that is still held is kept, whatever the host. A new address takes effect only
    // after disposeSocket.
    if (socket)
        return;
    WebSocket::Events events{
        .opened = [this] { OnOpen(); },
        .text = [this](const std::string& message) { OnMessageRecv(message); },
        .binary = [this](const std::string& bytes) { OnBinaryRecv(bytes); },
        .closed = [this](int code, const std::string& message) { OnClosed(code, message); },
        .failed = [this](const std::string& ex) { OnError(ex); },
    };
    socket = std::make_unique<WebSocket>(host, std::move(events));
}

void NetWorkSocket::disposeSocket()
{
    socket.reset();
    isSocketLoginSucc = false;
    stopAwaiting();
}

void NetWorkSocket::outAction(NetWorkSocket& transport)
{
    transport.clearAllTime();
    // This close is intended. The drop handlers go first, so that it cannot set off a reconnection
    // before the pause is over.
    transport.ignoreDrops();
    transport.disposeSocket();
}

void NetWorkSocket::OnOpen()
{
    if (isOpen()) {
        UtilsLog::log("initScoket socket 连接成功");
        // The wait begins before the event, whose listeners may already send.
        awaitAnswer("acknowledged the registration"); // which goes out now
        notify(EventID::EVENT_SOCKET_CONNECT);
    } else {
        const bool opening = socket && socket->state() == WebSocket::State::Opening;
        engine::log::info(fmt::format("initScoket socket 连接失败: msg={0}", opening ? "Opening" : "Closed"));
        notify(EventID::EVENT_IO_ERROR);
    }
}

void NetWorkSocket::OnClosed(int code, const std::string& message)
{
    engine::log::info(fmt::format("OnClosed: code={0}, msg={1}", code, message));
    disposeSocket();
    clearAllTime();
    notify(EventID::EVENT_CLOSE);
    UtilsLog::log("socket 连接断开");
}

void NetWorkSocket::OnError(const std::string& ex)
{
    // The server's response has to be read before fail, which lets go of the socket that holds it.
    std::string refusal;
    if (socket && socket->response().status != 0)
        refusal = fmt::format("Status Code from Server: {0} and Message: {1}", socket->response().status,
                              socket->response().message);
    engine::log::info(
        fmt::format("OnError: error occured: {0}\n", ex.empty() ? "Unknown Error " + refusal : ex));
    fail(ex);
}

void NetWorkSocket::fail(const std::string& ex)
{
    // The link is cleared before the event is posted, so that listeners find it down and no timer
    // of the old link is left running.
    disposeSocket();
    clearAllTime();
    notify(EventID::EVENT_IO_ERROR);
    UtilsLog::log("socket 连接错误");
    Andrio::UmengOnEvemt("ALL_Server_fai", ex);
}

void NetWorkSocket::awaitAnswer(std::string_view what)
{
    const std::string silence = fmt::format("the server has not {} in {} s", what, kAnswerMillis / 1000);
    // Each wait has its own number. If this one is 5 and stopAwaiting counts on to 6, a timeout
    // that still arrives with 5 does nothing. A newer wait voids an older one in the same way.
    const int wait = ++answerWaits_;
    answerWait_.SetTimeout(kAnswerMillis, [this, silence, wait](const DelayedProcess::Result& result) {
        // A long frame may bring the answer and the end of its wait together; the answer comes first.
        if (result.IsSuccess && wait == answerWaits_)
            giveUp(silence);
    });
}

void NetWorkSocket::stopAwaiting()
{
    ++answerWaits_;
    answerWait_.Cancel();
}

void NetWorkSocket::giveUp(const std::string& silence)
{
    UtilsLog::log(silence + ": the connection has failed");
    fail(silence);
}

void NetWorkSocket::onIOError()
{
    // An error and a close may both be reported for one link. Only the first leads to onDropLine,
    // as init listens again only at the next attempt.
    ignoreDrops();
    NetWorkCtrl::Instance().onDropLine();
}

void NetWorkSocket::eventClose()
{
    onIOError();
}

void NetWorkSocket::onOffline(const std::vector<std::string>& paramsValue)
{
    // In this order, so that after a malformed frame the next one is still heard.
    NetWorkCtrl::Instance().onOffline(paramsValue);
    // Further pauses are ignored until init listens again.
    off(EventID::BC_OFFLINE, "onOffline");
}

bool NetWorkSocket::readyToSend()
{
    if (isOpen())
        return true;
    UtilsLog::log("重新发起socket");
    // A send on a link that is down counts as a drop. A request made through NetWorkCtrl is not
    // lost by this: it stays in the buffer there and goes out after the next login.
    onIOError();
    return false;
}

void NetWorkSocket::requestText(const std::string& text, NetWorkSocket& transport)
{
    if (transport.readyToSend())
        transport.send(text, {}, false);
}

void NetWorkSocket::request(const Value& body, bool login, bool /*reSend*/, NetWorkSocket& transport)
{
    if (!transport.readyToSend())
        return;
    const std::string text = toJson(transport.signedRequest(body, login));
    UtilsLog::log("request:  " + toJson(body)); // never the headers: they hold the key and the signature
    // If the encoding throws, NetWorkCtrl::transmit catches it, and for a login no wait has begun
    // yet.
    transport.send({}, Utils::midata(Utils::DeflateCompress(text), Basic::appSecret()), true);
    if (login)
        transport.awaitAnswer("answered the login");
}

void NetWorkSocket::send(const std::string& text, const std::string& bytes, bool binary)
{
    if (!socket)
        UtilsLog::log("Task send Socket为空！！！");
    else if (binary)
        socket->sendBinary(bytes);
    else
        socket->sendText(text);
}

void NetWorkSocket::OnMessageRecv(const std::string& message)
{
    engine::log::info(fmt::format("OnMessageRecv: msg={0}", message));
    if (!message.empty())
        dispatch(message);
}

void NetWorkSocket::OnBinaryRecv(const std::string& bytes)
{
    engine::log::info(fmt::format("OnBinaryRecv: len={0}", bytes.size()));
    const std::string text = Utils::InDeflate(Utils::unmidata(bytes, Basic::appSecret()));
    if (text.empty())
        return;
    UtilsLog::log("收到的消息:" + text);
    dispatch(text);
}

void NetWorkSocket::dispatch(const std::string& text)
{
    // The text must not be empty, or front has nothing to read; both receiving methods check that
    // first.
    if (text.front() == '{')
        takeReply(parseJson(text));
    else
        postSystemFrame(text);
}

void NetWorkSocket::takeReply(const Value& reply)
{
    const std::string status = toText(optionalField(reply, "status"));
    UtilsLog::log("返回状态码:" + status);
    const Value& body = optionalField(reply, "body");
    // A reply turned away here never reaches onMessage, so its request stays in NetWorkCtrl's
    // buffer.
    if (status != "200" || !body.is_object())
        return;
    if (toText(optionalField(body, "type")) == EventID::S2C_reg_login) {
        if (ServerLogic::canTake(body))
            stopAwaiting();
        // A refused login must not look like one: what went out on its link would be answered with errors
        // and taken off the buffer, and never reach the server.
        if (ServerLogic::logsIn(body)) {
            NetWorkCtrl::Instance().resetReConnetCount();
            openHeart();
            // The first heartbeat may have found the socket closed and disposed of it; then the
            // flag must stay false.
            isSocketLoginSucc = isOpen();
        }
    }
    // This comes after the flag is set, because onMessage resends what waits after a login, and
    // its listeners may make requests that go out at once only if the link counts as logged in.
    NetWorkCtrl::Instance().onMessage(body);
}

void NetWorkSocket::openHeart()
{
    unansweredHeartbeats_ = 0;
    heartbeat();
    listenOnce(EventID::EVENT_HEARBEAT, "onHeartbeat");
}

void NetWorkSocket::heartbeat()
{
    // Silence counts only on a link that is logged in. With a limit of 3, three beats go out
    // unanswered and the fourth turn gives up instead of sending.
    if (getSocketLoginSucc(*this) && unansweredHeartbeats_ >= kMostUnansweredHeartbeats)
        return giveUp(fmt::format("the server has not answered {} heartbeats", unansweredHeartbeats_));
    UtilsLog::log("发送心跳:H1");
    requestText("H1", *this);
    ++unansweredHeartbeats_;
    clearAllTime();
    // The number is read after clearAllTime has raised it. If it goes from 7 to 8, this beat holds
    // 8, and a later close that makes it 9 voids the beat. Read earlier, it would never match and
    // the heartbeat would stop.
    const int beat = heartbeats_;
    delayedProcess.SetTimeout(HEARTBEAT_TIME, [this, beat](const DelayedProcess::Result& result) {
        // A long frame may bring the close of the link and the next beat together; the close comes first,
        // and its drop handling is the only one.
        if (!result.IsSuccess)
            logDelay(result);
        else if (beat == heartbeats_)
            heartbeat();
    });
}

void NetWorkSocket::onHeartbeat(const std::vector<std::string>& frame)
{
    unansweredHeartbeats_ = 0; // whether or not its time can be read
    // postSystemFrame passes on only frames with a "#", so there is a part after it: for
    // "HO#1700000000000" that is 1700000000000.
    Utils::updateHeartTime(parseLong(split(frame.at(0), '#').at(1)));
}

void NetWorkSocket::clearAllTime()
{
    // Ends the heartbeat only; the wait for an answer is ended by stopAwaiting. The count also
    // voids a beat that is already due when Cancel is called.
    ++heartbeats_;
    delayedProcess.Cancel();
}

} // namespace tumblor

#include "net/net_work_ctrl.hpp"

#include "engine/system/socket_loop.hpp"
#include "foundation/basic.hpp"
#include "foundation/events/notificationcenter.hpp"
#include "foundation/numbers.hpp"
#include "foundation/strings.hpp"
#include "foundation/utils/codec.hpp"
#include "foundation/utils_log.hpp"
#include "net/delay_log.hpp"
#include "net/net_work_socket.hpp"
#include "net/protocol_code.hpp"
#include "net/server_logic.hpp"
#include "platform/andrio.hpp"
#include "state/other_data.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace tumblor {
namespace {

constexpr int kReconnectMillis = 5000;
constexpr int kDropsBeforeNotice = 20;
constexpr int kDefaultPauseSeconds = 3600;
constexpr int kShortestPauseMillis = 1000;

/// A stored address that fails this many attempts in a row, none of them answered, is forgotten.
constexpr int kFailuresBeforeForgetting = 3;

/// Whether the connections may go from one address to the other: to one that a socket can open, and from an
/// address reached through TLS only to one reached through TLS.
bool mayMove(const std::string& from, const std::string& to)
{
    return engine::SocketLoop::isAddress(to) && (!from.starts_with("wss://") || to.starts_with("wss://"));
}

} // namespace

Value NetWorkCtrl::parm;

NetWorkCtrl& NetWorkCtrl::Instance()
{
    static auto* instance = new NetWorkCtrl;
    return *instance;
}

void NetWorkCtrl::ConnectServer(bool isDrop)
{
    NetWorkCtrl& self = Instance();
    if (self.firstConnect)
        Andrio::UmengOnEvemt("ALL_Server_start", isDrop ? "0" : "1");
    ServerLogic::Instance().removeCommonListenser();
    self.startNumbering();
    self.os = Utils::getPlatformName();
    self.attemptLoggedIn_ = false;
    if (std::exchange(self.nextURLIsStale_, false) && !OtherData::nextURL().value_or("").empty())
        OtherData::nextURL("");
    parm = self.connectionData();
    NetWorkSocket::Instance().init(parm);
    ServerLogic::Instance().addCommonListenser();
}

Value NetWorkCtrl::connectionData() const
{
    Value connection = Andrio::getVerInfo();
    if (!connection.is_object())
        connection = Value::object();
    if (!has(connection, "host")) {
        connection["host"] = Basic::server;
        connection["appKey"] = Basic::appKey();
        connection["appSecret"] = Basic::appSecret();
        connection["deviceID"] = ServerLogic::defaultDeviceID();
        connection["pg"] = Basic::pg;
    }
    // An address stored by an earlier version, which took any, must meet today's rule before it is used.
    if (const std::string next = OtherData::nextURL().value_or(""); !next.empty()) {
        if (mayMove(toText(connection["host"]), next))
            connection["host"] = next;
        else
            UtilsLog::log("the stored nextURL is ignored: " + next);
    }
    connection["random"] = _randomStr;
    return connection;
}

void NetWorkCtrl::startNumbering()
{
    if (seq < ProtocolCode::kLowestSeq)
        seq = ProtocolCode::randomSeq();
}

bool NetWorkCtrl::isNetValid() const
{
    return NetWorkSocket::getSocketLoginSucc();
}

bool NetWorkCtrl::mayMoveTo(const std::string& address) const
{
    return mayMove(toText(optionalField(parm, "host")), address);
}

void NetWorkCtrl::SendWebSocketRequest(Value& msg)
{
    const bool login = toText(field(msg, "type")) == ProtocolCode::kLoginType;
    startNumbering(); // a request made before the first attempt counts from the run's start too
    const std::string number = std::to_string(++seq);
    msg["seq"] = number;
    Value& fields = msg["data"];
    fields["pg"] = isMissing(parm) ? Value(Basic::pg) : field(parm, "pg");
    fields["os"] = os;
    if (login)
        awaitedLogin_ = number;
    else
        fields["uid"] = OtherData::getUid();

    msgBuffer[number] = toJson(msg);
    if (login || isNetValid())
        transmit(msg, login, false);
}

void NetWorkCtrl::transmit(const Value& msg, bool login, bool reSend)
{
    try {
        NetWorkSocket::request(msg, login, reSend);
    } catch (const std::exception& failure) {
        // A request that cannot be encoded now never can be.
        UtilsLog::logError(toText(field(msg, "type")) + " cannot be sent: " + failure.what());
        msgBuffer.erase(toText(field(msg, "seq")));
    }
}

void NetWorkCtrl::SendTextWebSocketRequest(const std::string& text, bool /*isBinaryType*/)
{
    NetWorkSocket::requestText(text);
}

void NetWorkCtrl::onMessage(const Value& msgData)
{
    const std::string number = toText(optionalField(msgData, "seq"));
    const std::string type = toText(optionalField(msgData, "type"));
    msgBuffer.erase(number);
    // What waits goes out after a login that the server has let in, and only then.
    if (type == EventID::S2C_reg_login && ServerLogic::logsIn(msgData)) {
        onLoadingSucc(number);
        firstConnect = false;
        attemptLoggedIn_ = true;
        failuresOfNextURL_ = 0;
    }
    notify(type, msgData);
}

void NetWorkCtrl::onLoadingSucc(const std::string& loginSeq)
{
    // A resent login is answered too. What follows it in the buffer is on its way by then, and must not go
    // out once more for every such answer.
    const std::string awaited = std::exchange(awaitedLogin_, "");
    const auto end = awaited.empty() ? msgBuffer.lower_bound(loginSeq) : msgBuffer.end();
    const std::vector<std::pair<std::string, std::string>> due(msgBuffer.begin(), end);
    for (const auto& [number, text] : due)
        if (number != awaited)
            transmit(parseJson(text), false, true);
}

void NetWorkCtrl::onDropLine()
{
    NetWorkSocket::Instance().disposeSocket();
    countFailureOfNextURL();
    if (reConnetCount >= kDropsBeforeNotice)
        notify(EventID::SHOW_REBINDING);
    UtilsLog::log("这个是close监听");
    ++reConnetCount;

    const auto reconnect = [this](const DelayedProcess::Result& result) {
        logDelay(result, result.IsSuccess ? "   " : "  ");
        if (!result.IsSuccess)
            return;
        // The attempt of an earlier drop may have logged in meanwhile; its heartbeat has to go on.
        if (!isNetValid())
            NetWorkSocket::Instance().clearAllTime();
        ConnectServer(true);
    };
    DelayedProcess::detached(kReconnectMillis, reconnect, {.request = "NetWorkCtrl"});
}

void NetWorkCtrl::countFailureOfNextURL()
{
    // A link that has logged in and then drops, in a tunnel or on a change of network, shows that the
    // address works.
    const std::string next = OtherData::nextURL().value_or("");
    if (attemptLoggedIn_ || next.empty() || toText(optionalField(parm, "host")) != next)
        return;
    if (++failuresOfNextURL_ < kFailuresBeforeForgetting)
        return;
    // A server can send the client to a place where nobody answers; the configured one still may.
    UtilsLog::log("the stored nextURL is forgotten after " + std::to_string(failuresOfNextURL_) +
                  " failed attempts: " + next);
    failuresOfNextURL_ = 0;
    OtherData::nextURL("");
}

void NetWorkCtrl::onOffline(const std::vector<std::string>& paramsValue)
{
    const auto parts = split(paramsValue.empty() ? "" : paramsValue.front(), '@');
    offline(static_cast<float>(parts.size() < 2 ? kDefaultPauseSeconds : parseInt(parts[1])));
}

int NetWorkCtrl::pauseMillis(double seconds)
{
    const double millis = roundHalfEven(seconds * 1000);
    if (!(millis >= 0 && millis <= std::numeric_limits<int>::max()))
        throw std::out_of_range("the server asks for a pause of " + generalText(seconds) + " seconds");
    // A shorter pause would have a server that asks for none called many times a second.
    return std::max(kShortestPauseMillis, static_cast<int>(millis));
}

void NetWorkCtrl::offline(float secondTime)
{
    const int millis = pauseMillis(secondTime);
    notify(EventID::SHOW_REBINDING);
    NetWorkSocket::outAction();

    const auto resume = [](const DelayedProcess::Result& result) {
        if (result.IsSuccess)
            ConnectServer(true);
        else
            logDelay(result);
    };
    DelayedProcess::detached(millis, resume, {.request = "AdCtrl"});
}

} // namespace tumblor

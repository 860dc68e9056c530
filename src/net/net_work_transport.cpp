#include "net/net_work_transport.hpp"

#include "engine/system/websocket.hpp"
#include "net/net_work_socket.hpp"

#include <nlohmann/json.hpp>

namespace tumblor::NetWork {
namespace {

/// A class of its own, because the event centre removes registrations by class: when this transport stops
/// listening for drops, the game's connection still hears its own.
class Transport final : public NetWorkSocket {};

Transport& transport()
{
    static auto* instance = new Transport;
    return *instance;
}

} // namespace

void init(const Value& connection)
{
    transport().init(connection);
}

void disposeSocket()
{
    transport().disposeSocket();
}

void outAction()
{
    NetWorkSocket::outAction(transport());
}

bool getSocketLoginSucc()
{
    return NetWorkSocket::getSocketLoginSucc(transport());
}

bool netWorkIsOffLine()
{
    return NetWorkSocket::netWorkIsOffLine(transport());
}

void requestText(const std::string& text)
{
    NetWorkSocket::requestText(text, transport());
}

void request(const Value& body, bool login, bool reSend)
{
    NetWorkSocket::request(body, login, reSend, transport());
}

void send(const std::string& text, const std::string& bytes, bool binary)
{
    transport().send(text, bytes, binary);
}

} // namespace tumblor::NetWork

#include "desktop/server_choice.hpp"

#include "engine/system/preferences.hpp"
#include "engine/system/websocket.hpp"
#include "foundation/basic.hpp"
#include "net/net_work_ctrl.hpp"
#include "net/net_work_socket.hpp"

namespace tumblor {
namespace {

/// The "host" of the last start; empty for the local server.
constexpr std::string_view kLastHostKey = "desktop_lastHost";

/// Where one server has sent the client is no place to look for another.
void dropOtherServersAddress(const std::string& host)
{
    const bool changed = host != engine::preferences::getString(kLastHostKey);
    if (changed)
        engine::preferences::setString(kLastHostKey, host);
    if (changed || host.empty())
        NetWorkCtrl::Instance().forgetNextURL();
}

} // namespace

std::unique_ptr<LocalServer> chooseServer(const Value& config, const std::filesystem::path& dataFolder)
{
    // A plain build never hears the config's version information, and signs with the packaged pair.
    const bool plain = toBool(optionalField(config, "plainBuild"));
    const Value& credentials = field(plain ? Basic::packagedConfig() : config, "version");
    const std::string secret = toText(optionalField(credentials, "appSecret"));
    if (secret.empty())
        throw std::runtime_error("the config's \"appSecret\" must not be empty");

    const Value& version = field(config, "version");
    const std::string host = toText(optionalField(version, "host"));
    if (has(version, "host") && !host.starts_with("ws://") && !host.starts_with("wss://"))
        throw std::runtime_error("the config's \"host\" must begin with ws:// or wss://");
    dropOtherServersAddress(host);

    std::unique_ptr<LocalServer> local;
    if (host.empty())
        local = std::make_unique<LocalServer>(dataFolder / "server.db",
                                              toText(optionalField(credentials, "appKey")), secret,
                                              optionalField(config, "localServer"));
    Basic::server = local ? local->address() : host;
    return local;
}

void leaveServer()
{
    NetWorkSocket::outAction();
    engine::WebSocket::finishClosing();
}

} // namespace tumblor

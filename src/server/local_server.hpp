#pragma once

#include "foundation/value.hpp"
#include "server/order.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tumblor {

/// A small stand-in for the game server, so that the game works with no set-up. It speaks the real protocol
/// on a loopback port, from a thread of its own, and touches none of the game's state.
class LocalServer {
public:
    /// Starts on a free port, with its records in `file`. `options` is the config's "localServer" section.
    LocalServer(const std::filesystem::path& file, std::string key, std::string secret, const Value& options);
    ~LocalServer();

    /// The WebSocket address, which stays the same over stop() and start().
    std::string address() const;

    /// Cuts every connection and stops listening, until start().
    void stop();
    void start();

    /// While the reason is not empty, it is the `err` of every reply but the login's, and nothing is applied.
    void refuseRequests(std::string reason);

    /// Has `change` alter the body of each login reply before it goes out, on the server's thread: to try the
    /// client on a server that answers oddly. The account logs in all the same.
    void reshapeLogins(std::function<void(Value& reply)> change);

    /// Has a connection whose login reply `reshapeLogins` gave an `err` stay logged out, as a real server's
    /// would: each later request on it is answered with `reason` as its `err`, under its own `seq`.
    void refuseOnRefusedLogins(std::string reason);

    /// How many frames have come on such connections after their login.
    int framesAfterRefusedLogins() const;

    // What it holds for an account.

    std::map<std::string, std::string> preferences(std::string_view uid) const;
    std::vector<server::Order> orders(std::string_view uid) const; ///< The newest first.
    int watchedVideos(std::string_view uid) const;

private:
    class Core;
    std::unique_ptr<Core> core_;
};

} // namespace tumblor

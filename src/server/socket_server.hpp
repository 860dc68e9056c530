#pragma once

#include "engine/system/socket_loop.hpp"

#include <thread>

namespace tumblor::server {

/// A WebSocket server on loopback, served by a thread of its own for as long as it lives.
class SocketServer {
public:
    using Peer = engine::SocketLoop::Peer;

    /// Port 0 picks a free one. The handlers run on the server's thread.
    SocketServer(engine::SocketLoop::Handlers handlers, int port,
                 const engine::SocketLoop::Identity& identity = {})
        : loop_(std::move(handlers)), port_(loop_.listen(port, identity)), thread_([this] { loop_.run(); })
    {
    }

    /// Cuts every connection.
    ~SocketServer()
    {
        loop_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    void send(Peer peer, engine::SocketMessage message) { loop_.send(peer, std::move(message)); }
    void close(Peer peer) { loop_.close(peer); }

private:
    engine::SocketLoop loop_;
    int port_;
    std::thread thread_;
};

} // namespace tumblor::server

/*
 * Lets a test play the server's side of a WebSocket connection. The server's handlers store what
 * arrives and count connections, and next() hands the messages out in the order they came. While
 * it waits, eventually() keeps running frames, so that the client gets its turn. State shared with
 * the handlers is atomic or behind the mutex.
 */
#pragma once

#include "engine/scene/scene.hpp"
#include "server/socket_server.hpp"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace tumblor::test {

/// Runs frames in which no game time passes, until the network has made the condition true.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    // Measured on the real clock, as these frames pass no game time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        engine::scene::runFrame(0);
    }
    return true;
}

/// A WebSocket server that only keeps what it hears; the test does the talking, to the latest connection.
class ScriptedServer {
public:
    explicit ScriptedServer(const engine::SocketLoop::Identity& identity = {})
        : server_(handlers(), 0, identity)
    {
    }

    int port() const { return server_.port(); }
    std::string address() const { return "ws://127.0.0.1:" + std::to_string(port()) + "/websocket"; }
    int opened() const { return opened_; }
    int closed() const { return closed_; }

    void sendText(std::string text) { server_.send(latest_, {std::move(text), false}); }
    void sendBinary(std::string bytes) { server_.send(latest_, {std::move(bytes), true}); }
    void hangUp() { server_.close(latest_); }

    /// Waits for the next message that has not been taken yet.
    engine::SocketMessage next()
    {
        if (!eventually([this] { return heard() > taken_; }))
            throw std::runtime_error("the server heard nothing more");
        // Locked anew, since heard() gave the lock back. Messages are never removed, so the index
        // is still good.
        const std::lock_guard lock(mutex_);
        return messages_[taken_++];
    }

private:
    std::size_t heard() const
    {
        const std::lock_guard lock(mutex_);
        return messages_.size();
    }

    engine::SocketLoop::Handlers handlers()
    {
        return {.opened =
                    [this](int peer) {
                        // Set before the count goes up, so that a test that sees opened() grow
                        // already sends to the new peer.
                        latest_ = peer;
                        ++opened_;
                    },
                .received =
                    [this](int, engine::SocketMessage message) {
                        const std::lock_guard lock(mutex_);
                        messages_.push_back(std::move(message));
                    },
                .closed = [this](int, const engine::SocketEnd&) { ++closed_; }};
    }

    mutable std::mutex mutex_;
    std::vector<engine::SocketMessage> messages_;
    std::size_t taken_ = 0;
    std::atomic<int> latest_ = 0;
    std::atomic<int> opened_ = 0;
    std::atomic<int> closed_ = 0;
    // Last, so that it is built after the fields its handlers write to and destroyed before them.
    server::SocketServer server_;
};

} // namespace tumblor::test

#pragma once

#include "engine/system/timers.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A WebSocket client for ws:// and wss://. It works on a thread of its own and never blocks a frame; its
/// events come from the frame loop. With TLS the certificate and the host name are checked.
class WebSocket {
public:
    enum class State { Opening, Open, Closed };

    /// The socket may be destroyed from inside any of these.
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& text)> text;
        std::function<void(const std::string& bytes)> binary;
        std::function<void(int code, const std::string& reason)> closed;
        /// It never opened. The error is empty when the server's response() says it all.
        std::function<void(const std::string& error)> failed;
    };

    /// What may wait for the frames to take it, with each message counted as its bytes and what holding it
    /// costs besides. A minimised window runs no frames; a connection that sends more meanwhile is closed.
    static constexpr std::size_t kMostUnreadBytes = std::size_t{64} << 20U;
    static constexpr std::size_t kBytesPerMessage = 256;

    /// The HTTP answer of a server that refused the handshake; the status is 0 when there was none.
    struct Response {
        int status = 0;
        std::string message;
    };

    /// Starts opening.
    WebSocket(const std::string& address, Events events);

    /// Closes in the background, after what was sent has gone out. No further event arrives.
    ~WebSocket();

    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// As of the last event.
    State state() const;
    const Response& response() const;

    /// Both do nothing unless the socket is open.
    void sendText(std::string text);
    void sendBinary(std::string bytes);

    /// Gives the destroyed sockets a moment to get their last words to the peer, before the process ends.
    static void finishClosing();

private:
    class Link;
    std::shared_ptr<Link> link_;
    timers::Poll poll_;
};

} // namespace engine

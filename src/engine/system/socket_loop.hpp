#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One whole WebSocket message.
struct SocketMessage {
    std::string bytes;
    bool binary = false;
};

/// How a connection ended, or why it never opened.
struct SocketEnd {
    /// A WebSocket close code, or the HTTP status of a refused handshake, or 0.
    int code = 0;
    std::string text;
};

/// The WebSocket connections that one thread serves: the plumbing under a client or a server. One of
/// connect() and listen() comes first, then run(); send(), close() and stop() are for any thread.
class SocketLoop {
public:
    using Peer = int;

    /// A larger message closes its connection.
    static constexpr std::size_t kLargestMessage = std::size_t{16} << 20U;

    /// The peer that connect() opens.
    static constexpr Peer kFirstPeer = 1;

    /// Close codes that a peer is told.
    static constexpr int kNormalClose = 1000;
    static constexpr int kPolicyViolation = 1008;

    /// Called on the thread that runs the loop; any may be left out.
    struct Handlers {
        std::function<void(Peer)> opened;
        std::function<void(Peer, SocketMessage)> received;
        std::function<void(Peer, SocketEnd)> closed;
        std::function<void(SocketEnd)> failed;
    };

    /// PEM files that make a listener speak TLS.
    struct Identity {
        std::filesystem::path certificate;
        std::filesystem::path privateKey;
    };

    explicit SocketLoop(Handlers handlers);
    ~SocketLoop();

    /// A longer address is no address: the library refuses to send a handshake much past 4 KB, and the
    /// handshake holds the path and the host besides fields of its own.
    static constexpr std::size_t kLongestAddress = 2048;

    /// Whether connect() can go there: a ws:// or wss:// address of at most kLongestAddress characters,
    /// with a host and, if it names one, a port of 1 to 65535.
    static bool isAddress(const std::string& text);

    /// Starts to open a ws:// or wss:// address. Blocks while the host name is looked up.
    void connect(const std::string& address);

    /// Listens on loopback and tells the port; 0 picks a free one. Throws if the port cannot be had.
    int listen(int port, const Identity& identity = {});

    /// Serves until stop(), or until the connection that connect() started is over.
    void run();

    void send(Peer peer, SocketMessage message);

    /// Sends what is waiting, then takes leave of the peer with that code.
    void close(Peer peer, int code = kNormalClose);

    /// Makes run() cut every connection and return.
    void stop();

private:
    class Core;
    std::unique_ptr<Core> core_;
};

} // namespace engine

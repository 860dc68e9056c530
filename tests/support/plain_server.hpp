#pragma once

#include "foundation/bytes.hpp"
#include "support/scripted_server.hpp"

#include <netinet/in.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace tumblor::test {

/// A WebSocket server on bare TCP, as one written from the protocol alone would be: it writes a message of
/// any size at once, in one frame or in fragments, and answers a handshake only when told to. It serves one
/// connection at a time, the test doing the talking.
class PlainServer {
public:
    enum Opcode { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8 };

    struct Frame {
        int opcode = kContinuation;
        std::string payload;
    };

    PlainServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
    }

    ~PlainServer()
    {
        hangUp();
        ::close(listener_);
    }

    PlainServer(const PlainServer&) = delete;
    PlainServer& operator=(const PlainServer&) = delete;

    std::string address() const { return "ws://127.0.0.1:" + std::to_string(port_) + "/websocket"; }

    /// Takes the next connection, and with `answer` its handshake too.
    void accept(bool answer = true)
    {
        hangUp();
        if (!eventually([this] { return readable(listener_); }))
            throw std::runtime_error("nobody connected");
        connection_ = ::accept(listener_, nullptr, nullptr);
        // A client that stops reading must not hold the test for ever.
        const timeval patience{kPatienceSeconds, 0};
        ::setsockopt(connection_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (answer)
            handshake();
    }

    /// Writes the bytes as they are, for as long as the client reads them.
    void write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// A message in one frame, or in fragments of `pieceBytes`.
    static std::string message(Opcode opcode, std::string_view payload, std::size_t pieceBytes = 0)
    {
        if (pieceBytes == 0)
            return frame(opcode, true, payload);
        std::string frames;
        for (std::size_t start = 0; start < payload.size(); start += pieceBytes) {
            const bool last = start + pieceBytes >= payload.size();
            frames += frame(start == 0 ? opcode : kContinuation, last, payload.substr(start, pieceBytes));
        }
        return frames;
    }

    /// One frame of a message; the message goes on in kContinuation frames until one is the `last`.
    static std::string fragment(Opcode opcode, bool last, std::string_view payload)
    {
        return frame(opcode, last, payload);
    }

    /// The client's next frame. Frames of the game run meanwhile, so that the client can act.
    Frame next()
    {
        std::optional<Frame> taken;
        if (!eventually([&] { return (taken = take()).has_value(); }))
            throw std::runtime_error("the client sent nothing more");
        return *taken;
    }

    /// Waits, running no frame of the game, for the client's close frame, and answers it. Gives its code, or
    /// 0 when none came in time.
    int closeCode()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::optional<Frame> taken = take();
            if (taken && taken->opcode == kClose) {
                write(frame(kClose, true, taken->payload));
                const auto& code = taken->payload;
                return code.size() < 2 ? 0
                                       : static_cast<unsigned char>(code[0]) * 0x100 +
                                             static_cast<unsigned char>(code[1]);
            }
            if (!taken)
                readable(connection_, kPollMillis);
        }
        return 0;
    }

private:
    static constexpr int kPatienceSeconds = 10;
    static constexpr int kPollMillis = 10;

    static std::string frame(int opcode, bool last, std::string_view payload)
    {
        std::string head(1, static_cast<char>((last ? 0x80 : 0) | opcode));
        const std::size_t size = payload.size();
        const int lengthBytes = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
        head += static_cast<char>(lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127);
        for (int byte = lengthBytes - 1; byte >= 0; --byte)
            head += static_cast<char>((size >> (8 * byte)) & 0xFFU);
        return head + std::string(payload);
    }

    static bool readable(int socket, int millis = 0)
    {
        pollfd waiting{socket, POLLIN, 0};
        return ::poll(&waiting, 1, millis) > 0;
    }

    /// Reads what has come, without waiting.
    void fill()
    {
        std::array<char, 65536> buffer{};
        ssize_t received = 0;
        while ((received = ::recv(connection_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
            input_.append(buffer.data(), static_cast<std::size_t>(received));
    }

    /// The next whole frame of the client, unmasked, if it has come.
    std::optional<Frame> take()
    {
        fill();
        if (input_.size() < 2)
            return std::nullopt;
        const auto byte = [this](std::size_t at) { return static_cast<unsigned char>(input_[at]); };
        std::size_t size = byte(1) & 0x7FU;
        std::size_t at = 2;
        const std::size_t lengthBytes = size == 126 ? 2 : size == 127 ? 8 : 0;
        if (input_.size() < at + lengthBytes + 4)
            return std::nullopt;
        if (lengthBytes > 0) {
            size = 0;
            for (std::size_t index = 0; index < lengthBytes; ++index)
                size = size * 0x100 + byte(at++);
        }
        const std::size_t mask = at;
        at += 4;
        if (input_.size() < at + size)
            return std::nullopt;
        Frame taken{byte(0) & 0x0F, input_.substr(at, size)};
        for (std::size_t index = 0; index < size; ++index)
            taken.payload[index] = static_cast<char>(taken.payload[index] ^ input_[mask + index % 4]);
        input_.erase(0, at + size);
        return taken;
    }

    void handshake()
    {
        std::size_t end = std::string::npos;
        if (!eventually([&] {
                fill();
                return (end = input_.find("\r\n\r\n")) != std::string::npos;
            }))
            throw std::runtime_error("no handshake came");
        const std::string request = input_.substr(0, end);
        input_.erase(0, end + 4);

        std::string lowered = request;
        std::ranges::transform(lowered, lowered.begin(),
                               [](unsigned char letter) { return std::tolower(letter); });
        const std::string field = "sec-websocket-key:";
        const std::size_t start = request.find_first_not_of(' ', lowered.find(field) + field.size());
        const std::string key = request.substr(start, request.find("\r\n", start) - start) +
                                "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        std::string digest(SHA_DIGEST_LENGTH, '\0');
        SHA1(unsignedData(key), key.size(), writableData(digest));
        write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Accept: " +
              toBase64(digest) + "\r\n\r\n");
    }

    void hangUp()
    {
        if (connection_ >= 0)
            ::close(connection_);
        connection_ = -1;
        input_.clear();
    }

    int listener_ = -1;
    int port_ = 0;
    int connection_ = -1;
    std::string input_;
};

} // namespace tumblor::test

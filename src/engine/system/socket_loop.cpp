/*
 * Runs WebSocket traffic, either as a client with one connection or as a server on loopback.
 * `connect` or `listen` creates the library's context, and `run` then services it until it is
 * stopped. `send` and `close` merely queue an order under a mutex and wake the service; the thread
 * in `run` passes the order to its connection, whose state is used without a lock. Library events
 * arrive through a static callback, which leads to the handlers.
 */
#include "engine/system/socket_loop.hpp"

#include "engine/system/log.hpp"

#include <libwebsockets.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kProtocolName = "socket";
// The most that one receive callback delivers; `receive` joins the pieces of a longer message.
constexpr std::size_t kChunkBytes = 16384;
/// Without a limit the library sizes its tables for every descriptor that the process could open.
constexpr unsigned kMostDescriptors = 64;
constexpr int kFarewellSeconds = 2;
constexpr int kSwitchingProtocols = 101;

struct Address {
    std::string host;
    int port = 0;
    std::string path;
    bool secure = false;
};

/// Whether the address names no port, or one of 1 to 65535 as it is written. The library reads the digits
/// into an int unchecked, so that "4294967297" would come out as port 1.
bool hasFittingPort(std::string_view address)
{
    // Relies on the caller having checked the scheme, so that "://" is there to be found.
    std::string_view authority = address.substr(address.find("://") + 3);
    authority = authority.substr(0, authority.find('/'));
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') : 0;
    // The search starts at the closing bracket of an IPv6 host, so "[::1]:8080" yields "8080" and
    // not a part of the host.
    const std::size_t colon = authority.find(':', hostEnd == std::string_view::npos ? 0 : hostEnd);
    if (colon == std::string_view::npos)
        return true;
    const std::string_view digits = authority.substr(colon + 1);
    int port = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The digits must be used up to the end: "80a", an empty port, "0" and "65536" are all
    // refused.
    return failure == std::errc() && end == digits.data() + digits.size() && port >= 1 && port <= 0xFFFF;
}

// Takes the text by value because the library cuts it up in place. The pointers it gives back
// point into that copy, so the result must own strings of its own.
std::optional<Address> parseAddress(std::string text)
{
    const bool secure = text.starts_with("wss://");
    const bool printable = std::ranges::all_of(text, [](char letter) { return letter > ' '; });
    if (!printable || !(secure || text.starts_with("ws://")) || text.size() > SocketLoop::kLongestAddress ||
        !hasFittingPort(text))
        return std::nullopt;

    const char* scheme = nullptr;
    const char* host = nullptr;
    const char* path = nullptr;
    int port = 0;
    if (lws_parse_uri(text.data(), &scheme, &host, &port, &path) != 0 || !*host || port < 1 || port > 0xFFFF)
        return std::nullopt;
    // Ensures a leading slash whether or not the library left one: "chat" becomes "/chat".
    return Address{host, port, *path == '/' ? path : std::string("/") + path, secure};
}

// Puts an IPv6 host back in brackets, so that its colons stay apart from the port's: "::1" with
// 8080 gives "[::1]:8080".
std::string hostHeader(const Address& address)
{
    const bool ipv6 = address.host.find(':') != std::string::npos;
    return (ipv6 ? '[' + address.host + ']' : address.host) + ':' + std::to_string(address.port);
}

// Prefers the server's HTTP answer to the library's reason. Status 0 means that no answer came,
// and 101 that the server did agree to switch, so neither explains the failure.
SocketEnd failureOf(lws* socket, const char* reason)
{
    const auto status = static_cast<int>(lws_http_client_http_response(socket));
    if (status == 0 || status == kSwitchingProtocols)
        return {0, reason ? reason : ""};
    std::array<char, 256> line{};
    lws_hdr_copy(socket, line.data(), line.size(), WSI_TOKEN_HTTP);
    const std::string statusLine = line.data();
    // Drops the number before the text: "403 Forbidden" gives "Forbidden". Without a space, `npos
    // + 1` wraps to 0 and the whole line stays.
    return {status, statusLine.substr(statusLine.find(' ') + 1)};
}

/// A close frame holds a big-endian code and a reason, or nothing.
SocketEnd farewellOf(std::string_view payload)
{
    if (payload.size() < 2)
        return {LWS_CLOSE_STATUS_NO_STATUS, ""};
    // The bytes 0x03 and 0xE8 make 3 * 256 + 232 = 1000. Without the casts, 0xE8 would count as
    // negative where `char` is signed.
    const int code = static_cast<unsigned char>(payload[0]) * 0x100 + static_cast<unsigned char>(payload[1]);
    return {code, std::string(payload.substr(2))};
}

// Calls a handler if one was given. A standard exception from it is logged here and so does not
// unwind through the library's C code.
template <class Handler, class... Arguments>
void tell(const Handler& handler, Arguments&&... arguments)
{
    if (handler)
        log::guarded([&] { handler(std::forward<Arguments>(arguments)...); });
}

} // namespace

class SocketLoop::Core {
public:
    explicit Core(Handlers handlers) : handlers_(std::move(handlers)) {}
    ~Core() { destroyContext(); }

    // Reports trouble through the `failed` handler instead of throwing. As `fail` also stops the
    // loop, a later `run` returns without servicing anything.
    void connect(const std::string& text)
    {
        client_ = true;
        const auto address = parseAddress(text);
        if (!address)
            return fail({0, "not a WebSocket address"});

        auto settings = contextSettings(address->secure);
        settings.port = CONTEXT_PORT_NO_LISTEN;
        if (!createContext(settings))
            return fail({0, "cannot set up the connection"});

        const std::string host = hostHeader(*address);
        lws_client_connect_info request{};
        request.context = context_;
        request.address = address->host.c_str();
        request.port = address->port;
        request.path = address->path.c_str();
        request.host = host.c_str();
        request.local_protocol_name = kProtocolName;
        request.alpn = "http/1.1";
        request.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (address->secure ? LCCSCF_USE_SSL : 0);
        // The library may already have reported this failure through the callback; `fail` then
        // ignores the second report.
        if (!lws_client_connect_via_info(&request))
            fail({0, "cannot connect"});
    }

    // An empty certificate path means plain, unencrypted connections. Port 0 lets the system
    // choose a port, which is why the real one is read back and returned.
    int listen(int port, const Identity& identity)
    {
        const bool secure = !identity.certificate.empty();
        auto settings = contextSettings(secure);
        settings.options |= LWS_SERVER_OPTION_DISABLE_IPV6 | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
        settings.iface = "127.0.0.1";
        settings.port = port;
        settings.vhost_name = kProtocolName;
        if (secure) {
            settings.ssl_cert_filepath = identity.certificate.c_str();
            settings.ssl_private_key_filepath = identity.privateKey.c_str();
        }
        lws_vhost* listener =
            createContext(settings) ? lws_get_vhost_by_name(context_, kProtocolName) : nullptr;
        // A port that cannot be bound shows up here, as a missing context or a missing vhost.
        if (!listener)
            throw std::runtime_error("cannot listen on loopback port " + std::to_string(port));
        return lws_get_vhost_listen_port(listener);
    }

    void run()
    {
        takeOrders();
        // The service call waits for events; `stop` wakes it so that the flag is looked at again.
        while (context_ && !stopping_ && lws_service(context_, 0) >= 0) {
        }
        destroyContext();
    }

    /// An order without a message closes the connection with its code.
    struct Order {
        Peer peer = 0;
        std::optional<SocketMessage> message;
        int closeCode = kNormalClose;
    };

    // Queues and wakes under one lock, so the context cannot be taken away between the check in
    // `wake` and its use.
    void order(Order order)
    {
        const std::lock_guard lock(mutex_);
        orders_.push_back(std::move(order));
        wake();
    }

    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        wake();
    }

private:
    struct Connection {
        Peer peer = 0;
        // Gathers the pieces of the current message until its last one has come.
        std::string incoming;
        std::deque<SocketMessage> outgoing;
        // Set by a close order. Messages still queued go out first, then the close frame with the
        // `farewell` code.
        bool leaving = false;
        int farewell = kNormalClose;
        /// Set by a message too large to take. The library does not survive a hang-up from inside its receive
        /// callback while more of the message is on its way, so the rest is let go and the connection takes
        /// leave at the next chance to write.
        bool overflowing = false;
        /// From then on it only waits for the peer's answer, which shows that the peer has read everything.
        /// Hanging up a second time would cut that wait short.
        bool saidGoodbye = false;
        // Stays as it is when the connection breaks without a close frame; the peer's close frame
        // or `takeLeave` replaces it.
        SocketEnd end{LWS_CLOSE_STATUS_ABNORMAL_CLOSE, ""};
    };

    /// What a callback answers the library.
    static constexpr int kGoOn = 0;
    static constexpr int kHangUp = -1;

    lws_context_creation_info contextSettings(bool secure)
    {
        // Static because the library keeps the pointer for the life of the context. The empty
        // entry marks the end of the list.
        static const std::array<lws_protocols, 2> protocols{
            {{kProtocolName, &Core::callback, 0, kChunkBytes}, {}}};
        static std::once_flag silenced;
        // The log level belongs to the whole process, so it is set once and not for each context.
        std::call_once(silenced, lws_set_log_level, 0, nullptr);

        lws_context_creation_info settings{};
        settings.protocols = protocols.data();
        settings.user = this;
        settings.gid = settings.uid = -1;
        settings.fd_limit_per_thread = kMostDescriptors;
        settings.http_proxy_address = ""; // or $http_proxy would get even the loopback traffic
        settings.options = LWS_SERVER_OPTION_SKIP_SERVER_CANONICAL_NAME;
        if (secure)
            settings.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        return settings;
    }

    bool createContext(const lws_context_creation_info& settings)
    {
        lws_context* created = nullptr;
        {
            const std::lock_guard lock(libraryMutex());
            created = lws_create_context(&settings);
        }
        // Published under the mutex after creation is complete, so that `wake` sees either no
        // context or a finished one.
        const std::lock_guard lock(mutex_);
        context_ = created;
        return created != nullptr;
    }

    void destroyContext()
    {
        lws_context* ending = nullptr;
        {
            const std::lock_guard lock(mutex_);
            // Taken out under the mutex but destroyed after its release: closing the remaining
            // connections calls back into `finish`, which may call `stop` and lock the same mutex.
            ending = std::exchange(context_, nullptr);
        }
        if (ending) {
            const std::lock_guard lock(libraryMutex());
            lws_context_destroy(ending);
        }
    }

    /// Making and ending a context touch state that the library keeps for the whole process.
    static std::mutex& libraryMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    // The caller must hold `mutex_`. The cancelled wait comes back as a callback on the servicing
    // thread, which then takes the orders.
    void wake()
    {
        if (context_)
            lws_cancel_service(context_);
    }

    static int callback(lws* socket, lws_callback_reasons reason, void* /*session*/, void* data,
                        std::size_t size)
    {
        // The context's user pointer is the `Core` that `contextSettings` put there.
        auto* core = socket ? static_cast<Core*>(lws_context_user(lws_get_context(socket))) : nullptr;
        return core ? core->handle(socket, reason, static_cast<const char*>(data), size) : kGoOn;
    }

    int handle(lws* socket, lws_callback_reasons reason, const char* data, std::size_t size)
    {
        switch (reason) {
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED: takeOrders(); break;
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: fail(failureOf(socket, data)); break;
        case LWS_CALLBACK_ESTABLISHED:
        case LWS_CALLBACK_CLIENT_ESTABLISHED: open(socket); break;
        case LWS_CALLBACK_RECEIVE:
        case LWS_CALLBACK_CLIENT_RECEIVE: return receive(socket, {data, size});
        case LWS_CALLBACK_SERVER_WRITEABLE:
        case LWS_CALLBACK_CLIENT_WRITEABLE: return write(socket);
        // Merely notes the peer's code and reason; the library answers the close, and `finish`
        // reports them later.
        case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE:
            if (Connection* connection = find(socket))
                connection->end = farewellOf({data, size});
            break;
        // More than one of these can arrive for the same socket, and `finish` copes with the
        // repeats.
        case LWS_CALLBACK_CLOSED:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY: finish(socket); break;
        // A plain HTTP request, which does not ask for a WebSocket, is turned away.
        case LWS_CALLBACK_HTTP: return kHangUp;
        default: break;
        }
        return kGoOn;
    }

    Connection* find(lws* socket)
    {
        const auto found = connections_.find(socket);
        return found == connections_.end() ? nullptr : &found->second;
    }

    void takeOrders()
    {
        std::unique_lock lock(mutex_);
        // Swapping the queue out keeps the lock short, so that senders do not wait while the
        // orders are carried out.
        auto orders = std::exchange(orders_, {});
        lock.unlock();

        for (auto& [peer, message, closeCode] : orders) {
            const auto found =
                std::ranges::find(connections_, peer, [](auto& entry) { return entry.second.peer; });
            // An order for a peer that is not open, or no longer open, is dropped without notice.
            if (found == connections_.end())
                continue;
            if (message) {
                found->second.outgoing.push_back(std::move(*message));
            } else {
                found->second.leaving = true;
                found->second.farewell = closeCode;
                // The clock starts now and covers the queued messages too: a peer that reads too
                // slowly is cut off after two seconds.
                lws_set_timeout(found->first, PENDING_TIMEOUT_USER_OK, kFarewellSeconds);
            }
            // Sending has to wait for the library's writable callback, so this just asks for one.
            lws_callback_on_writable(found->first);
        }
    }

    void open(lws* socket)
    {
        // Peers are numbered because the library may reuse a socket's address; a late order then
        // cannot reach a newer connection.
        const Peer peer = nextPeer_++;
        connections_[socket].peer = peer;
        tell(handlers_.opened, peer);
    }

    int receive(lws* socket, std::string_view piece)
    {
        Connection* connection = find(socket);
        if (!connection || connection->saidGoodbye || connection->overflowing)
            return kGoOn;
        // Checked before the piece is added, so the buffer does not grow past the limit; a message
        // of exactly that size is accepted.
        if (connection->incoming.size() + piece.size() > kLargestMessage) {
            connection->overflowing = true;
            connection->incoming = {};
            lws_callback_on_writable(socket);
            return kGoOn;
        }

        connection->incoming += piece;
        // Both tests matter, as a final frame may itself come in pieces: 40000 bytes could arrive
        // as 16384, 16384 and 7232, and the message is complete with the third.
        if (lws_is_final_fragment(socket) && lws_remaining_packet_payload(socket) == 0)
            tell(handlers_.received, connection->peer,
                 SocketMessage{std::exchange(connection->incoming, {}), lws_frame_is_binary(socket) != 0});
        return kGoOn;
    }

    // Sends at most one message per writable callback and asks for another turn if more is to do.
    // With two messages queued and a close ordered, the first two turns send the messages and the
    // third takes leave.
    int write(lws* socket)
    {
        Connection* connection = find(socket);
        if (!connection || connection->saidGoodbye)
            return kGoOn;
        // Comes before the queue, so messages still waiting are not sent after an overflow.
        if (connection->overflowing)
            return takeLeave(socket, LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE);
        if (connection->outgoing.empty())
            return connection->leaving
                       ? takeLeave(socket, static_cast<lws_close_status>(connection->farewell))
                       : kGoOn;

        const SocketMessage message = std::move(connection->outgoing.front());
        connection->outgoing.pop_front();
        // The library builds the frame's header in the room before the payload.
        std::vector<unsigned char> frame(LWS_PRE + message.bytes.size());
        std::ranges::copy(message.bytes, frame.begin() + LWS_PRE);
        const auto kind = message.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT;
        if (lws_write(socket, frame.data() + LWS_PRE, message.bytes.size(), kind) < 0)
            return kHangUp;
        // A leaving connection needs another turn even with an empty queue, or its close frame
        // would not go out.
        if (connection->leaving || !connection->outgoing.empty())
            lws_callback_on_writable(socket);
        return kGoOn;
    }

    // The socket must have an entry in `connections_`. The reason set here is sent by the library
    // once the callback returns `kHangUp`, so callers must pass that result on.
    int takeLeave(lws* socket, lws_close_status status)
    {
        Connection& connection = *find(socket);
        connection.saidGoodbye = true;
        connection.end = {status, ""};
        lws_close_reason(socket, status, nullptr, 0);
        return kHangUp;
    }

    // Removing the entry first ensures that `closed` is told once per connection. A server ignores
    // sockets that never opened; for a client they mean a failed handshake, unless the loop is
    // already stopping.
    void finish(lws* socket)
    {
        auto ended = connections_.extract(socket);
        if (!ended) {
            // A handshake that stalls ends without a connection error.
            if (client_)
                fail({0, "the handshake did not finish"});
            return;
        }
        // A client has a single connection, so its end also ends `run`.
        if (client_)
            stop();
        tell(handlers_.closed, ended.mapped().peer, std::move(ended.mapped().end));
    }

    // Reports just the first failure, and none after a stop, so that tearing down an unfinished
    // handshake stays silent.
    void fail(SocketEnd why)
    {
        if (stopping_)
            return;
        stop();
        tell(handlers_.failed, std::move(why));
    }

    Handlers handlers_;
    bool client_ = false;
    Peer nextPeer_ = kFirstPeer;
    std::map<lws*, Connection> connections_;
    // Atomic because `run` and `fail` read it without the mutex.
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_; // guards the orders, and the context against being woken while it comes or goes
    lws_context* context_ = nullptr;
    std::vector<Order> orders_;
};

SocketLoop::SocketLoop(Handlers handlers) : core_(std::make_unique<Core>(std::move(handlers))) {}

SocketLoop::~SocketLoop() = default;

bool SocketLoop::isAddress(const std::string& text)
{
    // Uses the same parser as `connect`, so both agree on what an address is.
    return parseAddress(text).has_value();
}

void SocketLoop::connect(const std::string& address)
{
    core_->connect(address);
}

int SocketLoop::listen(int port, const Identity& identity)
{
    return core_->listen(port, identity);
}

void SocketLoop::run()
{
    core_->run();
}

void SocketLoop::send(Peer peer, SocketMessage message)
{
    core_->order({peer, std::move(message)});
}

void SocketLoop::close(Peer peer, int code)
{
    // Shares the queue with `send`, so messages sent earlier by the same thread go out before the
    // close.
    core_->order({peer, std::nullopt, code});
}

void SocketLoop::stop()
{
    core_->stop();
}

} // namespace engine

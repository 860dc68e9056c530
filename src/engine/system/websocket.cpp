#include "engine/system/websocket.hpp"

#include "engine/system/log.hpp"
#include "engine/system/socket_loop.hpp"

#include <openssl/crypto.h>

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::chrono::seconds kLongestFarewell{1};

/// The threads of all sockets. A thread outlives its socket, since it may be stuck in a name lookup or still
/// be taking leave, but not the process.
class Workers {
public:
    static Workers& instance()
    {
        static Workers workers;
        return workers;
    }

    void start(const std::shared_ptr<SocketLoop>& loop, const std::string& address)
    {
        workers_.remove_if([](const Worker& worker) {
            return worker.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const auto work = [&running = *loop, address] {
            running.connect(address);
            running.run();
        };
        workers_.push_back({loop, std::async(std::launch::async, work)});
    }

    void waitForAll()
    {
        const auto deadline = std::chrono::steady_clock::now() + kLongestFarewell;
        for (const Worker& worker : workers_)
            worker.done.wait_until(deadline);
    }

private:
    struct Worker {
        std::shared_ptr<SocketLoop> loop;
        std::future<void> done; // joins the thread when it goes
    };

    /// OpenSSL is started first so that, at exit, it is cleaned up only after the threads have ended.
    Workers() { OPENSSL_init_crypto(OPENSSL_INIT_ASYNC, nullptr); }

    ~Workers()
    {
        for (const Worker& worker : workers_)
            worker.loop->stop();
    }

    std::list<Worker> workers_;
};

} // namespace

/// What a socket shares with its thread, which touches only the loop and the inbox.
class WebSocket::Link {
public:
    explicit Link(Events events) : events_(std::move(events)) {}

    /// Hands over what has happened since the last frame.
    void deliver()
    {
        std::unique_lock lock(inboxMutex_);
        const auto news = std::exchange(inbox_, {});
        unreadBytes_ = 0;
        lock.unlock();
        for (const auto& item : news)
            if (state != State::Closed)
                log::guarded(item);
    }

    void send(SocketMessage message)
    {
        if (state == State::Open)
            loop.send(SocketLoop::kFirstPeer, std::move(message));
    }

    State state = State::Opening;
    Response response;
    SocketLoop loop{{
        .opened = [this](SocketLoop::Peer) { queue([this] { opened(); }); },
        .received = [this](SocketLoop::Peer peer, SocketMessage message) { hold(peer, std::move(message)); },
        .closed = [this](SocketLoop::Peer,
                         SocketEnd end) { queue([this, end = std::move(end)] { closed(end); }); },
        .failed = [this](SocketEnd why) { queue([this, why = std::move(why)] { failed(why); }); },
    }};

private:
    void queue(std::function<void()> item)
    {
        const std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(item));
    }

    /// Keeps a message for the frames, unless that would pass the bound; then it closes the connection.
    void hold(SocketLoop::Peer peer, SocketMessage message)
    {
        {
            const std::lock_guard lock(inboxMutex_);
            if (overflowing_)
                return;
            const std::size_t cost = message.bytes.size() + kBytesPerMessage;
            overflowing_ = unreadBytes_ + cost > kMostUnreadBytes;
            if (!overflowing_) {
                unreadBytes_ += cost;
                inbox_.emplace_back([this, message = std::move(message)] { received(message); });
                return;
            }
        }
        loop.close(peer, SocketLoop::kPolicyViolation);
    }

    void opened()
    {
        state = State::Open;
        events_.opened();
    }

    void received(const SocketMessage& message) const
    {
        (message.binary ? events_.binary : events_.text)(message.bytes);
    }

    void closed(const SocketEnd& end)
    {
        state = State::Closed;
        events_.closed(end.code, end.text);
    }

    void failed(const SocketEnd& why)
    {
        state = State::Closed;
        const bool refused = why.code != 0;
        if (refused)
            response = {why.code, why.text};
        events_.failed(refused ? "" : why.text);
    }

    Events events_;
    std::mutex inboxMutex_;
    std::vector<std::function<void()>> inbox_;
    std::size_t unreadBytes_ = 0;
    bool overflowing_ = false; // from then on it only waits for the close
};

WebSocket::WebSocket(const std::string& address, Events events)
    : link_(std::make_shared<Link>(std::move(events))), poll_([link = link_] { link->deliver(); })
{
    Workers::instance().start({link_, &link_->loop}, address);
}

WebSocket::~WebSocket()
{
    if (std::exchange(link_->state, State::Closed) == State::Open)
        link_->loop.close(SocketLoop::kFirstPeer);
    else
        link_->loop.stop();
}

WebSocket::State WebSocket::state() const
{
    return link_->state;
}

const WebSocket::Response& WebSocket::response() const
{
    return link_->response;
}

void WebSocket::sendText(std::string text)
{
    link_->send({std::move(text), false});
}

void WebSocket::sendBinary(std::string bytes)
{
    link_->send({std::move(bytes), true});
}

void WebSocket::finishClosing()
{
    Workers::instance().waitForAll();
}

} // namespace engine

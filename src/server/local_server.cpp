/*
 * Runs a WebSocket server on a thread of its own and answers its frames from stored records. Each
 * frame passes through receive(): text frames ask for the time or register the connection, binary
 * ones carry requests that the Gateway opens and the Service answers. A connection must register
 * and then log in before its other requests are let through. The owner's settings and queries take
 * the same mutex as receive(), so they never meet a half-handled frame.
 */
#include "server/local_server.hpp"

#include "engine/system/clock.hpp"
#include "engine/system/log.hpp"
#include "server/gateway.hpp"
#include "server/service.hpp"
#include "server/socket_server.hpp"

#include <mutex>
#include <set>

namespace tumblor {

using namespace server;
using engine::SocketMessage;

/// The connections and what they talk to. The mutex keeps the server's thread and its owner's apart.
class LocalServer::Core {
public:
    Core(const std::filesystem::path& file, Gateway gateway, const Value& options)
        : records(file), service(records, options), gateway_(std::move(gateway))
    {
    }

    void start()
    {
        const std::lock_guard lock(mutex); // no frame is handled before `sockets_` is set
        if (running_)
            return;
        running_ = std::make_unique<SocketServer>(
            engine::SocketLoop::Handlers{
                .received = [this](Peer peer, const SocketMessage& frame) { receive(peer, frame); },
                .closed =
                    [this](Peer peer, const engine::SocketEnd&) {
                        // Both are keyed by peer: an entry left behind would let a later
                        // connection with the same number count as registered.
                        accounts_.erase(peer);
                        refused_.erase(peer);
                    },
            },
            port);
        sockets_ = running_.get();
        // The first start passes port 0, which has the system choose; keeping its choice makes the
        // next start() listen there again, so address() still holds.
        port = running_->port();
    }

    // Takes no lock: the server's thread may be waiting for the mutex in receive(), and ending the
    // server while holding it could leave each waiting for the other.
    void stop() { running_.reset(); }

    std::mutex mutex;
    // Must stay above `service`, which is constructed from it.
    Records records;
    Service service;
    int port = 0;
    std::function<void(Value& reply)> reshapeLogins;
    std::string refusalAfterRefusedLogin;
    int framesAfterRefusedLogins = 0;

private:
    using Peer = SocketServer::Peer;

    void receive(Peer peer, const SocketMessage& frame)
    {
        const std::lock_guard lock(mutex);
        // Refusal has to be caught before std::exception, its base, or its own status and reason
        // would give way to those of a malformed frame.
        try {
            sockets_->send(peer,
                           frame.binary ? answerRequest(peer, frame.bytes) : answerText(peer, frame.bytes));
        } catch (const Refusal& refusal) {
            refuse(peer, refusal);
        } catch (const engine::Database::Error& failure) {
            engine::log::exception(failure);
            sockets_->close(peer); // the client comes back and tries again
        } catch (const std::exception&) {
            // Its message is not logged: it may quote the frame, headers and all.
            refuse(peer, {Refusal::kMalformed, "malformed frame"});
        }
    }

    void refuse(Peer peer, const Refusal& refusal)
    {
        engine::log::warning(std::string("The local server refused a frame: ") + refusal.what());
        sockets_->send(peer, {toJson({{"status", refusal.status()}, {"reason", refusal.what()}})});
    }

    SocketMessage answerText(Peer peer, const std::string& text)
    {
        if (refused_.contains(peer))
            ++framesAfterRefusedLogins;
        if (text == "H1")
            return {"HO#" + std::to_string(engine::clock::unixMillis())};
        if (!text.starts_with("RG#"))
            throw Refusal(Refusal::kMalformed, "unknown text frame");
        gateway_.checkRegistration(text);
        // try_emplace() keeps an existing entry, so registering again does not log the connection
        // out.
        accounts_.try_emplace(peer);
        return {"RO#" + std::to_string(peer)};
    }

    SocketMessage answerRequest(Peer peer, const std::string& frame)
    {
        const Gateway::Request request = gateway_.open(frame);
        const auto registered = accounts_.find(peer);
        if (registered == accounts_.end())
            throw Refusal(Refusal::kNotAllowed, "not registered");
        std::string& uid = registered->second;
        if (!request.isLoginPath && uid.empty())
            throw Refusal(Refusal::kNotAllowed, "not logged in");
        // After a refused login, an "H1", a request and a new login add 3 to the count. Only the
        // request is turned away here; the login goes on, as it is the way out of this state.
        if (refused_.contains(peer)) {
            ++framesAfterRefusedLogins;
            if (!request.isLoginPath)
                return {gateway_.reply(Service::refuse(request.envelope, refusalAfterRefusedLogin)), true};
        }

        Value body = request.isLoginPath ? service.logIn(request.envelope, request.device)
                                         : service.answer(uid, request.envelope);
        if (request.isLoginPath) {
            // Taken from the service's own reply, before `reshapeLogins` can alter it, so the
            // connection keeps its account whatever the change does.
            uid = toText(field(field(body, "data"), "uid"));
            if (reshapeLogins)
                reshapeLogins(body);
            // Looks at the altered reply, so an `err` added by `reshapeLogins` counts; a later
            // login without one clears the mark.
            if (!refusalAfterRefusedLogin.empty() && has(body, "err"))
                refused_.insert(peer);
            else
                refused_.erase(peer);
        }
        return {gateway_.reply(body), true};
    }

    Gateway gateway_;

    /// Each registered connection's account; empty until it has logged in.
    std::map<Peer, std::string> accounts_;
    /// The connections whose login was refused.
    std::set<Peer> refused_;

    /// For the server's thread, which may still answer a frame while `running_` is being reset.
    SocketServer* sockets_ = nullptr;
    // Declared last and so destroyed first: its handlers use the members above for as long as the
    // server runs.
    std::unique_ptr<SocketServer> running_;
};

LocalServer::LocalServer(const std::filesystem::path& file, std::string key, std::string secret,
                         const Value& options)
    : core_(std::make_unique<Core>(file, Gateway(std::move(key), std::move(secret)), options))
{
    start();
}

// Defined here because unique_ptr can delete a Core only where that class is complete.
LocalServer::~LocalServer() = default;

std::string LocalServer::address() const
{
    return "ws://127.0.0.1:" + std::to_string(core_->port) + "/websocket";
}

void LocalServer::start()
{
    core_->start();
}

void LocalServer::stop()
{
    core_->stop();
}

void LocalServer::refuseRequests(std::string reason)
{
    const std::lock_guard lock(core_->mutex);
    core_->service.refuseRequests(std::move(reason));
}

// `change` runs while the mutex is held, so it must not call a method here that locks it, or the
// server's thread would deadlock. An empty function leaves replies as they are.
void LocalServer::reshapeLogins(std::function<void(Value& reply)> change)
{
    const std::lock_guard lock(core_->mutex);
    core_->reshapeLogins = std::move(change);
}

// Affects logins answered from now on. A connection already marked stays so until it closes or a
// login brings no `err`.
void LocalServer::refuseOnRefusedLogins(std::string reason)
{
    const std::lock_guard lock(core_->mutex);
    core_->refusalAfterRefusedLogin = std::move(reason);
}

int LocalServer::framesAfterRefusedLogins() const
{
    const std::lock_guard lock(core_->mutex);
    return core_->framesAfterRefusedLogins;
}

std::map<std::string, std::string> LocalServer::preferences(std::string_view uid) const
{
    const std::lock_guard lock(core_->mutex);
    return core_->records.preferences(uid);
}

std::vector<Order> LocalServer::orders(std::string_view uid) const
{
    const std::lock_guard lock(core_->mutex);
    return core_->records.orders(uid);
}

// An unknown account yields the count of a default Account, not an error.
int LocalServer::watchedVideos(std::string_view uid) const
{
    const std::lock_guard lock(core_->mutex);
    return static_cast<int>(core_->records.account(uid).value_or(Account{}).videos);
}

} // namespace tumblor

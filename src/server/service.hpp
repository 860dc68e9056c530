#pragma once

#include "foundation/value.hpp"
#include "server/records.hpp"
#include "server/reply_memory.hpp"

namespace tumblor::server {

/// What the local server does about each request: accounts, preferences, watched videos, offers and orders.
/// It knows nothing of sockets and frames. Both calls take a request's envelope and give the reply's body.
class Service {
public:
    /// `options` is the config's "localServer" section.
    Service(Records& records, const Value& options);

    /// Finds the account by its id, or else by its device, or else makes one.
    Value logIn(const Value& request, std::string_view device);

    /// Answers for the account that has logged in on the connection, whatever the request says of itself.
    Value answer(const std::string& uid, const Value& request);

    /// While the reason is not empty, it is the `err` of every reply but the login's, and nothing is applied.
    void refuseRequests(std::string reason) { refusal_ = std::move(reason); }

    /// Answers with the reason as the `err` under the request's own `seq`, and applies nothing.
    static Value refuse(const Value& request, std::string_view reason);

private:
    using Action = Value (Service::*)(const std::string& uid, const Value& fields);
    struct Route;

    static const Route* routeOf(std::string_view type);
    static std::string replyTypeOf(const Value& request);
    Value outcome(const Route* route, const std::string& uid, const Value& request);
    Value applyOnce(Action action, const std::string& uid, const Value& request);
    Account findAccount(const Value& info, std::string_view device);

    // Each gives a map with either "data" or "err".
    Value welcome(const std::string& uid, const Value& fields);
    Value storePreference(const std::string& uid, const Value& fields);
    Value countAd(const std::string& uid, const Value& fields);
    Value listGames(const std::string& uid, const Value& fields);
    Value listOffers(const std::string& uid, const Value& fields);
    Value listOrders(const std::string& uid, const Value& fields);
    Value placeOrder(const std::string& uid, const Value& fields);

    Records& records_;
    bool debugAccount_;
    std::string settingsZip_;
    std::string settingsHash_;
    std::string refusal_;

    /// By account. It need not outlive the process, since the client and its resend buffer do not either.
    std::map<std::string, ReplyMemory> applied_;
};

} // namespace tumblor::server

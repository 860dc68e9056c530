#pragma once

#include "engine/system/database.hpp"
#include "server/order.hpp"

#include <functional>
#include <map>
#include <optional>

namespace tumblor::server {

/// A player as the server knows them. Times are seconds since 1970, days are days since then.
struct Account {
    std::string uid;
    std::int64_t registeredAt = 0;
    std::int64_t lastLoginDay = 0;
    std::int64_t loginDays = 0;
    std::int64_t daysInARow = 0;
    std::int64_t videos = 0;
};

/// What the local server keeps on disk: accounts, their preferences and their orders.
class Records {
public:
    explicit Records(const std::filesystem::path& file);

    std::optional<Account> account(std::string_view uid);
    std::optional<Account> accountOfDevice(std::string_view device);
    void add(const Account& account, std::string_view device);
    void update(const Account& account);

    std::map<std::string, std::string> preferences(std::string_view uid);
    void setPreference(std::string_view uid, std::string_view key, std::string_view value);

    /// The newest first.
    std::vector<Order> orders(std::string_view uid);

    /// Gives the order its id.
    void add(Order& order, std::string_view uid);
    void update(const Order& order);

    /// Keeps all that the work writes or, if it throws, nothing.
    void transaction(const std::function<void()>& work);

private:
    engine::Database database_;
};

} // namespace tumblor::server

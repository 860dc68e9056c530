/*
 * Keeps accounts, preferences and orders in one SQLite database and turns its rows into structs.
 * Accounts and orders are read with SELECT * and by column position, so createTables(), the
 * readers and the INSERTs must agree on the order of columns. Each write stands alone unless the
 * caller groups several in transaction().
 */
#include "server/records.hpp"

#include "engine/system/log.hpp"

namespace tumblor::server {
namespace {

using Row = engine::Database::Row;

std::int64_t number(const Row& row, std::size_t column)
{
    // A missing column or a value of another type throws here, so a mismatch with the table does
    // not pass as a wrong number.
    return std::get<std::int64_t>(row.at(column));
}

const std::string& text(const Row& row, std::size_t column)
{
    return std::get<std::string>(row.at(column));
}

std::optional<Account> firstAccount(const std::vector<Row>& rows)
{
    if (rows.empty())
        return std::nullopt;
    const Row& row = rows.front();
    // Follows the column order of the accounts table; the seventh column, the device, is left out.
    return Account{text(row, 0),   number(row, 1), number(row, 2),
                   number(row, 3), number(row, 4), number(row, 5)};
}

void createTables(engine::Database& database)
{
    // IF NOT EXISTS leaves a table that is already there as it is, so a column added here would
    // not reach an existing file.
    database.run(
        "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, registered_at INTEGER,"
        " last_login_day INTEGER, login_days INTEGER, days_in_a_row INTEGER, videos INTEGER, device TEXT)");
    database.run(
        "CREATE TABLE IF NOT EXISTS preferences (uid TEXT, key TEXT, value TEXT, PRIMARY KEY (uid, key))");
    database.run("CREATE TABLE IF NOT EXISTS orders (id INTEGER PRIMARY KEY, offer INTEGER, player_id TEXT,"
                 " placed_at INTEGER, activated_at INTEGER, videos INTEGER, uid TEXT)");
}

} // namespace

Records::Records(const std::filesystem::path& file)
    : database_(engine::Database::openOrStartAnew(file, createTables))
{
}

std::optional<Account> Records::account(std::string_view uid)
{
    return firstAccount(database_.run("SELECT * FROM accounts WHERE uid = ?", {uid}));
}

std::optional<Account> Records::accountOfDevice(std::string_view device)
{
    return firstAccount(database_.run("SELECT * FROM accounts WHERE device = ?", {device}));
}

void Records::add(const Account& account, std::string_view device)
{
    database_.run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {account.uid, account.registeredAt, account.lastLoginDay, account.loginDays,
                   account.daysInARow, account.videos, device});
}

// Leaves the registration time and the device as add() wrote them. An unknown uid matches no row
// and changes nothing.
void Records::update(const Account& account)
{
    database_.run(
        "UPDATE accounts SET last_login_day = ?, login_days = ?, days_in_a_row = ?, videos = ? WHERE uid = ?",
        {account.lastLoginDay, account.loginDays, account.daysInARow, account.videos, account.uid});
}

std::map<std::string, std::string> Records::preferences(std::string_view uid)
{
    std::map<std::string, std::string> found;
    for (const Row& row : database_.run("SELECT key, value FROM preferences WHERE uid = ?", {uid}))
        found[text(row, 0)] = text(row, 1);
    return found;
}

void Records::setPreference(std::string_view uid, std::string_view key, std::string_view value)
{
    // The pair of uid and key is the primary key, so a second write of the same key replaces its
    // value where a plain INSERT would fail.
    database_.run("INSERT INTO preferences VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                  {uid, key, value});
}

std::vector<Order> Records::orders(std::string_view uid)
{
    std::vector<Order> found;
    for (const Row& row : database_.run("SELECT * FROM orders WHERE uid = ? ORDER BY id DESC", {uid}))
        found.push_back({number(row, 0), number(row, 1), text(row, 2), number(row, 3), number(row, 4),
                         static_cast<int>(number(row, 5))});
    return found;
}

void Records::add(Order& order, std::string_view uid)
{
    // NULL for the INTEGER PRIMARY KEY has SQLite assign the id. It is handed back into the
    // caller's order, which update() needs to find the row.
    const auto rows = database_.run(
        "INSERT INTO orders VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING id",
        {order.offer, order.playerId, order.placedAt, order.activatedAt, std::int64_t{order.videos}, uid});
    order.id = number(rows.at(0), 0);
}

void Records::update(const Order& order)
{
    database_.run("UPDATE orders SET placed_at = ?, activated_at = ?, videos = ? WHERE id = ?",
                  {order.placedAt, order.activatedAt, std::int64_t{order.videos}, order.id});
}

void Records::transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock now, so no other connection can write between what `work`
    // reads and what it writes. It stands outside the try: transactions do not nest, and a BEGIN
    // that fails inside another one must not roll the outer one back.
    database_.run("BEGIN IMMEDIATE");
    try {
        work();
        database_.run("COMMIT");
    } catch (...) {
        // Reached when the COMMIT fails too, not just `work`; the caller gets the exception that
        // led here.
        engine::log::guarded([this] { database_.run("ROLLBACK"); });
        throw;
    }
}

} // namespace tumblor::server

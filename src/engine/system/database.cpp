/*
 * Wraps one SQLite connection and a cache of its compiled statements. Each `run` finds or compiles
 * the statement for its text, binds the parameters, steps to the end and copies the rows out, so
 * that no result points into SQLite's memory. Failures become an `Error` with SQLite's code, by
 * which `openOrStartAnew` chooses between giving up and replacing the file. The connection and the
 * cache are shared state without a lock.
 */
#include "engine/system/database.hpp"

#include "engine/system/log.hpp"

#include <sqlite3.h>

namespace engine {
namespace {

/// How long a statement waits for another process that is writing to the same file.
constexpr int kBusyMilliseconds = 500;

int bindParameter(sqlite3_stmt* statement, int place, const Database::Parameter& parameter)
{
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* number = std::get_if<double>(&parameter))
        return sqlite3_bind_double(statement, place, *number);
    if (std::holds_alternative<std::monostate>(parameter))
        return sqlite3_bind_null(statement, place);
    const auto text = std::get<std::string_view>(parameter);
    // A null pointer would bind NULL, not the empty text.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
    // until the bindings are cleared, which `Rewind` does before `run` returns.
    return sqlite3_bind_text64(statement, place, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Cell readCell(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The bytes are counted after `sqlite3_column_text`, which may convert the value, and the
        // count preserves zero bytes inside it. The copy is needed because the next step
        // invalidates the pointer.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

/// Readies a statement for its next run and makes it forget the caller's texts.
struct Rewind {
    void operator()(sqlite3_stmt* statement) const
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

// Message and code are those of the connection's latest call, so this has to be built before
// another call is made on it.
Database::Error::Error(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)), code_(sqlite3_errcode(connection))
{
}

Database::Error::Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

bool Database::Error::isDamage() const
{
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT;
}

bool Database::Error::isReadOnly() const
{
    return code_ == SQLITE_READONLY;
}

bool Database::Error::isMisfit() const
{
    // Our statements are right for our tables, so that an error in one means that the table is another.
    return code_ == SQLITE_ERROR || code_ == SQLITE_CONSTRAINT || code_ == SQLITE_MISMATCH;
}

void Database::Close::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. `statements_` is declared
    // after `connection_`, so it is destroyed first and finalizes them.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, ReadOnly readOnly)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails; owned here, it is closed when
    // the throw below unwinds.
    connection_.reset(connection);
    if (status != SQLITE_OK)
        throw Error(connection);
    // Opening reads nothing yet; the first statement would.
    if (readOnly == ReadOnly::Refused && isReadOnly())
        throw Error(SQLITE_READONLY, "the file is read-only");
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

Database Database::openOrStartAnew(const std::filesystem::path& file,
                                   const std::function<void(Database&)>& prepare, ReadOnly readOnly)
{
    const auto open = [&] {
        Database database(file, readOnly);
        prepare(database);
        return database;
    };
    try {
        // The lambda's database is destroyed when `prepare` throws, so the file is closed by the
        // time `setAside` renames it.
        return open();
    } catch (const Error& failure) {
        if (failure.isReadOnly())
            throw std::runtime_error("cannot save in " + file.string() + ": " + failure.what());
        if (!failure.isDamage())
            throw std::runtime_error("cannot open " + file.string() + ": " + failure.what());
    }
    log::warning(file.filename().string() + " cannot be read and was moved to " + setAside(file));
    return open();
}

std::string Database::setAside(const std::filesystem::path& file)
{
    std::string aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    // The journal files keep their suffixes, since SQLite finds them by the database's name: a
    // second damaged `a.db` becomes `a.db.damaged2`, and its journal `a.db.damaged2-wal`.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    return aside;
}

bool Database::isReadOnly() const
{
    return sqlite3_db_readonly(connection_.get(), "main") == 1;
}

void Database::rehearse(const std::function<void(Database&)>& writes)
{
    // Reads every page once, which is little for a small file, and finds pages that no read of the rows
    // would: those of an index, say, which only a write goes through.
    const auto verdict = run("PRAGMA quick_check(1)");
    if (verdict.empty() || verdict[0].empty() || verdict[0][0] != Cell(std::string("ok")))
        throw Error(SQLITE_CORRUPT, "a page of the file is damaged");
    run("BEGIN");
    try {
        writes(*this);
    } catch (...) {
        // A failure may have taken the transaction back already.
        if (!sqlite3_get_autocommit(connection_.get()))
            run("ROLLBACK");
        throw;
    }
    run("ROLLBACK");
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<Parameter> parameters)
{
    // This deleter rewinds and frees nothing; the cache still owns the statement. It runs on a
    // throw as well, after the error has copied its message.
    const std::unique_ptr<sqlite3_stmt, Rewind> statement(prepared(sql));
    // SQLite counts parameters from 1 and columns from 0. Too few parameters leave the rest NULL;
    // too many fail to bind.
    int place = 0;
    for (const Parameter& parameter : parameters)
        if (bindParameter(statement.get(), ++place, parameter) != SQLITE_OK)
            throw Error(connection_.get());

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            row.push_back(readCell(statement.get(), column));
    }
    if (status != SQLITE_DONE)
        throw Error(connection_.get());
    return rows;
}

sqlite3_stmt* Database::prepared(std::string_view sql)
{
    // The text is the key, so changing values belong in parameters: written into the text, each
    // would add another statement that is kept as long as the database.
    if (const auto found = statements_.find(sql); found != statements_.end())
        return found->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr))
        throw Error(connection_.get());
    statements_[std::string(sql)].reset(statement);
    return statement;
}

} // namespace engine

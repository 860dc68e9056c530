#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// An SQLite file. Whatever a statement has written when it returns survives the death of the process.
/// One thread uses it at a time.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// A statement that failed, or a file that could not be opened.
    class Error : public std::runtime_error {
    public:
        explicit Error(sqlite3* connection);

        /// Whether the file is no database, or a broken one.
        bool isDamage() const;

    private:
        int code_;
    };

    /// Opens the file, creating it if need be. ":memory:" gives a database that is kept nowhere.
    explicit Database(const std::filesystem::path& file);

    /// Moves a damaged file and its journal to a name that is not taken: somebody may yet rescue what is in
    /// them. Tells the new name.
    static std::filesystem::path setAside(const std::filesystem::path& file);

    /// Runs one statement, with the parameters in place of its question marks, and returns its rows.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Parameter> parameters = {});

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

} // namespace engine

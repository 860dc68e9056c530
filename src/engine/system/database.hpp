#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
    /// The empty alternative binds NULL.
    using Parameter = std::variant<std::int64_t, double, std::string_view, std::monostate>;
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// A statement that failed, or a file that could not be opened.
    class Error : public std::runtime_error {
    public:
        explicit Error(sqlite3* connection);
        Error(int code, const std::string& message);

        /// Whether the file is no database, or a broken one.
        bool isDamage() const;

        /// Whether the file, or the journal beside it, can only be read.
        bool isReadOnly() const;

        /// Whether the statement does not fit the file's tables: a table of another shape than it expects, or
        /// a rule of the table that it breaks.
        bool isMisfit() const;

    private:
        int code_;
    };

    /// What becomes of a file that can only be read. Refused, it is left before anything reads it: a read
    /// would leave a journal beside it that nobody but the user could write again.
    enum class ReadOnly { Opened, Refused };

    /// Opens the file, creating it if need be. ":memory:" gives a database that is kept nowhere.
    explicit Database(const std::filesystem::path& file, ReadOnly readOnly = ReadOnly::Opened);

    /// Opens the file and has `prepare` set it up. A file that turns out to be damaged is set aside under
    /// another name, and a new one takes its place. Throws, naming the file, when it cannot be had.
    static Database openOrStartAnew(const std::filesystem::path& file,
                                    const std::function<void(Database&)>& prepare,
                                    ReadOnly readOnly = ReadOnly::Opened);

    /// Moves a file that is closed, with its journal, to a name beside it that is not taken, and answers that
    /// name: somebody may yet rescue what is in them.
    static std::string setAside(const std::filesystem::path& file);

    /// Whether the file could only be opened for reading, so that every write would fail.
    bool isReadOnly() const;

    /// Runs `writes` and takes back what they wrote, to learn whether the file takes them: throws what they
    /// throw, and an error of damage when SQLite's quick check finds a page of the file out of order.
    void rehearse(const std::function<void(Database&)>& writes);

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

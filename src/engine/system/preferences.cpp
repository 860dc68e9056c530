#include "engine/system/preferences.hpp"

#include "engine/system/database.hpp"
#include "engine/system/log.hpp"

#include <optional>
#include <set>
#include <stdexcept>

namespace engine::preferences {
namespace {

/// The values, and the file behind them once there is one.
struct Store {
    std::map<std::string, Database::Cell, std::less<>> values;
    std::optional<Database> database;
    /// Keys whose last write failed; the file still has what they held before.
    std::set<std::string, std::less<>> unsaved;
};

Store store;

void createTable(Database& database)
{
    database.run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
}

void load(Database& database)
{
    createTable(database);
    for (Database::Row& row : database.run("SELECT key, value FROM preferences"))
        if (const auto* key = std::get_if<std::string>(&row[0]))
            store.values[*key] = std::move(row[1]);
}

Database::Parameter parameterOf(const Database::Cell& cell)
{
    return std::visit([](const auto& value) { return Database::Parameter(value); }, cell);
}

/// Gives the file a value under the key, or takes the key out of it when there is none.
void write(Database& database, std::string_view key, const Database::Cell* value)
{
    if (!value)
        database.run("DELETE FROM preferences WHERE key = ?", {key});
    else
        // An update in place leaves the index alone, so that one page is written and not two.
        database.run("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                     {key, parameterOf(*value)});
}

/// Gives the file what the key holds in memory.
void writeThrough(const std::string& key)
{
    const auto found = store.values.find(key);
    write(*store.database, key, found == store.values.end() ? nullptr : &found->second);
}

/// The writes of a save, each kind once, for a key that nobody uses.
void writeEachWay(Database& database)
{
    const Database::Cell value = std::string("rehearsal");
    for (const Database::Cell* written : {&value, &value, static_cast<const Database::Cell*>(nullptr)})
        write(database, "preferences.rehearsal", written);
}

/// Keeps a file that no save reaches aside, and puts one in its place that holds all that was read of it.
Database startAnewWithTheValues(const std::filesystem::path& file, const std::string& why)
{
    const std::string aside = Database::setAside(file);
    log::warning(file.filename().string() + " cannot take a save (" + why + ") and was moved to " + aside +
                 "; a new one holds what could be read of it");
    Database database(file, Database::ReadOnly::Refused);
    createTable(database);
    // All or nothing, so that the new file never holds part of the player's values.
    database.run("BEGIN");
    for (const auto& [key, value] : store.values)
        write(database, key, &value);
    database.run("COMMIT");
    return database;
}

/// Writes the keys that have changed, those that earlier writes could not write among them.
void save(std::initializer_list<std::string_view> keys)
{
    if (!store.database)
        return;
    store.unsaved.insert(keys.begin(), keys.end());
    try {
        while (!store.unsaved.empty()) {
            writeThrough(*store.unsaved.begin());
            store.unsaved.erase(store.unsaved.begin());
        }
    } catch (const Database::Error& failure) {
        log::error(std::string("Cannot save the preferences: ") + failure.what());
    }
}

template <class T>
void set(std::string_view key, T value)
{
    store.values[std::string(key)] = std::move(value);
    save({key});
}

template <class T>
const T* find(std::string_view key)
{
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

void open(const std::filesystem::path& file)
{
    store = {};
    // A file that the user may not change would open all the same, and then every save would fail.
    std::optional<Database> database = Database::openOrStartAnew(file, load, Database::ReadOnly::Refused);
    try {
        // A file may read well and yet refuse every write: a damaged index, or a table of another shape.
        try {
            database->rehearse(writeEachWay);
        } catch (const Database::Error& failure) {
            if (!failure.isDamage() && !failure.isMisfit())
                throw;
            database.reset();
            database = startAnewWithTheValues(file, failure.what());
        }
    } catch (const Database::Error& failure) {
        store = {};
        throw std::runtime_error("cannot save in " + file.string() + ": " + failure.what());
    }
    store.database = std::move(database);
}

std::string getString(std::string_view key, std::string_view fallback)
{
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setString(std::string_view key, std::string value)
{
    set(key, std::move(value));
}

int getInt(std::string_view key, int fallback)
{
    const auto* value = find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

void setInt(std::string_view key, int value)
{
    set<std::int64_t>(key, value);
}

float getNumber(std::string_view key, float fallback)
{
    const auto* value = find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

void setNumber(std::string_view key, float value)
{
    set<double>(key, value);
}

Type typeOf(std::string_view key)
{
    if (find<std::string>(key))
        return Type::String;
    if (find<std::int64_t>(key))
        return Type::Int;
    if (find<double>(key))
        return Type::Number;
    return find<std::monostate>(key) ? Type::Nothing : Type::Absent;
}

bool has(std::string_view key)
{
    return typeOf(key) != Type::Absent;
}

void remove(std::string_view key)
{
    store.values.erase(std::string(key));
    save({key});
}

void clear()
{
    if (store.database)
        for (const auto& entry : store.values)
            store.unsaved.insert(entry.first);
    store.values.clear();
    save({});
}

KeptAside keepAside(std::string_view key)
{
    const auto found = store.values.find(key);
    if (found == store.values.end())
        throw std::invalid_argument("nothing to keep aside under " + std::string(key));
    const Database::Cell value = found->second;
    const std::string first = std::string(key) + ".damaged";
    std::string aside = first;
    for (int number = 2; store.values.contains(aside); ++number) {
        if (store.values.find(aside)->second == value)
            return {aside, false};
        aside = first + std::to_string(number);
    }
    store.values[aside] = value;
    save({aside});
    return {aside, true};
}

} // namespace engine::preferences

#include "engine/system/preferences.hpp"

#include "engine/system/database.hpp"
#include "engine/system/log.hpp"

#include <optional>

namespace engine::preferences {
namespace {

/// The values, and the file behind them once there is one.
struct Store {
    std::map<std::string, Database::Cell, std::less<>> values;
    std::optional<Database> database;
};

Store store;

void load(Database& database)
{
    database.run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    for (Database::Row& row : database.run("SELECT key, value FROM preferences"))
        if (const auto* key = std::get_if<std::string>(&row[0]))
            store.values[*key] = std::move(row[1]);
}

void write(std::string_view sql, std::initializer_list<Database::Parameter> parameters = {})
{
    try {
        if (store.database)
            store.database->run(sql, parameters);
    } catch (const Database::Error& failure) {
        log::error(std::string("Cannot save the preferences: ") + failure.what());
    }
}

template <class T>
void set(std::string_view key, T value)
{
    // An update in place leaves the index alone, so that one page is written and not two.
    write("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2", {key, value});
    store.values[std::string(key)] = std::move(value);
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
    store.database = Database::openOrStartAnew(file, load);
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
    return find<double>(key) ? Type::Number : Type::Absent;
}

bool has(std::string_view key)
{
    return typeOf(key) != Type::Absent;
}

void remove(std::string_view key)
{
    write("DELETE FROM preferences WHERE key = ?", {key});
    store.values.erase(std::string(key));
}

void clear()
{
    write("DELETE FROM preferences");
    store.values.clear();
}

} // namespace engine::preferences

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlive the process. Each write reaches the file before it returns; one that fails (a
/// full disk) is logged as an error, the value holds for the rest of the run, and the next write tries it
/// again. A getter answers its fallback when the key is absent or holds another type.
namespace engine::preferences {

/// From now on the values are those of the file; until then they live in memory. A file that is no database
/// is set aside under another name; so is one that reads but would take no save (a damaged index, a table of
/// another shape), and a new one then holds every value that could be read. Throws when the file cannot be
/// made or can only be read, and then leaves nothing beside it.
void open(const std::filesystem::path& file);

std::string getString(std::string_view key, std::string_view fallback = "");
void setString(std::string_view key, std::string value);

int getInt(std::string_view key, int fallback = 0);
void setInt(std::string_view key, int value);

float getNumber(std::string_view key, float fallback = 0);
void setNumber(std::string_view key, float value);

/// The type of what a key holds. Only a damaged file holds nothing under a key.
enum class Type { Absent, Nothing, Int, Number, String };
Type typeOf(std::string_view key);

bool has(std::string_view key);
void remove(std::string_view key);
void clear();

/// Where `keepAside` has kept a value, and whether it has only now been put there.
struct KeptAside {
    std::string key;
    bool isNew;
};

/// Copies what a key holds to a key of its own beside it, "key.damaged", "key.damaged2" and so on, unless one
/// of them holds the same already: a value that cannot be read then outlives the write that replaces it.
KeptAside keepAside(std::string_view key);

} // namespace engine::preferences

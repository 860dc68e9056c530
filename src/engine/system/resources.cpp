/*
 * Keeps an index from lower-case names to files, filled by `mount` and consulted by `find`, `read`
 * and `list`. Nothing is found until a folder has been mounted.
 */
#include "engine/system/resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace engine::resources {
namespace {

struct Entry {
    std::string name;
    std::filesystem::path file;
};

std::map<std::string, Entry> entries;

} // namespace

std::string keyOf(std::string_view name)
{
    std::string key(name);
    // `std::tolower` is undefined for negative values, hence the unsigned parameter.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

void mount(const std::filesystem::path& folder)
{
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        const auto relative = item.path().lexically_relative(folder);
        const auto top = relative.has_parent_path() ? *relative.begin() : std::filesystem::path();
        const std::string name = (top / relative.stem()).generic_string();
        // Files that differ just in inner folder, extension or case share a key, and the one
        // indexed last wins. A file directly in the mounted folder is named by its stem alone.
        entries[keyOf(name)] = {name, item.path()};
    }
}

std::optional<std::filesystem::path> find(std::string_view name)
{
    const auto found = entries.find(keyOf(name));
    return found == entries.end() ? std::nullopt : std::optional(found->second.file);
}

std::string read(std::string_view name)
{
    // An unknown name becomes an empty path, which fails to open and so ends in the same exception
    // as an unreadable file.
    std::ifstream file(find(name).value_or(""), std::ios::binary);
    if (!file)
        throw std::runtime_error("no resource named " + std::string(name));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> list(std::string_view folder)
{
    // The slash keeps "Image" from also matching "Images/coin".
    const std::string prefix = keyOf(folder) + '/';
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries)
        if (key.starts_with(prefix))
            names.push_back(entry.name);
    return names;
}

} // namespace engine::resources

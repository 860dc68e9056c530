#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged files. A file's name is its top folder and its stem: `Image/icons/head_coin.svg` is
/// "Image/head_coin". Names are looked up in an index, ignoring case, and never joined into a path, so a name
/// from outside can select nothing but a packaged file.
namespace engine::resources {

/// Indexes every file under the folder.
void mount(const std::filesystem::path& folder);

std::optional<std::filesystem::path> find(std::string_view name);

/// The whole content; throws when there is no such resource.
std::string read(std::string_view name);

/// The names in a top folder, sorted.
std::vector<std::string> list(std::string_view folder);

/// The form in which names are compared.
std::string keyOf(std::string_view name);

} // namespace engine::resources

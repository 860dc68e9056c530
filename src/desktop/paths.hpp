#pragma once

#include <filesystem>

/// Where things are on a Linux desktop.
namespace tumblor::paths {

/// The folder of the running program.
std::filesystem::path programFolder();

/// $XDG_DATA_HOME/tumblor. Throws when the user has no home.
std::filesystem::path defaultDataFolder();

/// Mounts the packaged resources and the fonts, which the build puts beside the programs.
void mountResources();

} // namespace tumblor::paths

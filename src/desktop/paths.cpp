/*
 * Finds the program's own folder, with the resources beside it, and the user's data folder.
 */
#include "desktop/paths.hpp"

#include "engine/system/resources.hpp"

#include <cstdlib>
#include <stdexcept>

namespace tumblor::paths {

std::filesystem::path programFolder()
{
    // The link names the running executable, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path defaultDataFolder()
{
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "tumblor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tumblor";
    throw std::runtime_error("no home folder to save in; name one with --data");
}

void mountResources()
{
    engine::resources::mount(programFolder() / "resources");
    engine::resources::mount(programFolder() / "fonts");
}

} // namespace tumblor::paths

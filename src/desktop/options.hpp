#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tumblor {

/// What the command line says.
struct Options {
    /// Prints the usage or the mistake and ends the process when there is nothing to run.
    static Options parse(int argc, char** argv, const std::string& purpose, bool takesSeed = false);

    std::filesystem::path data;   ///< empty for the user's own data folder
    std::filesystem::path config; ///< empty for the packaged default alone
    std::optional<std::uint64_t> seed;
};

} // namespace tumblor

/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tumblor::test {

/// An empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "tumblor-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        // By now mkdtemp has put the name it chose in place of the X's.
        path_ = pattern;
    }

    ~TempFolder()
    {
        // A destructor must not throw, so a failed removal passes silently.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tumblor::test

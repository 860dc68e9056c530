#pragma once

#include <filesystem>

namespace tumblor {

/// Keeps other copies of the game out of a data folder while this one plays from it, so that no two save over
/// each other. The system takes the lock back when the process ends, however it ends.
class FolderLock {
public:
    /// Throws, with one line, when another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

} // namespace tumblor

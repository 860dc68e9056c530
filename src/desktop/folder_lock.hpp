#pragma once

#include <filesystem>

namespace tumblor {

/// Keeps other copies of the game out of a data folder while this one plays from it, so that no two save over
/// each other. The system takes the lock back when the process ends, however it ends.
class FolderLock {
public:
    /// Throws, with one line, when another copy holds the folder, or when something other than a plain file
    /// stands where the lock's file goes.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// For a start that is given up: takes the lock's file away again if this copy made it, so that the
    /// folder is left as it was found.
    void withdraw();

private:
    std::filesystem::path path_;
    int file_ = -1;
    bool made_ = false;
};

} // namespace tumblor

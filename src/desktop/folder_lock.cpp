#include "desktop/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tumblor {
namespace {

/// Nothing is written to it: the lock is all that it is for.
constexpr const char* kLockFile = "tumblor.lock";

/// Not handed on to the programs that the game starts, such as a browser, which may outlive it. Never waits,
/// as opening a pipe would, and follows no link, which could lead out of the folder.
constexpr int kOpening = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;

bool isSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : path_(folder / kLockFile)
{
    const auto refuse = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
    };
    for (;;) {
        file_ = open(path_.c_str(), kOpening | O_CREAT | O_EXCL, 0644);
        made_ = file_ >= 0;
        if (!made_ && errno == EEXIST) {
            file_ = open(path_.c_str(), kOpening);
            // Taken away in between by a copy that gave up its start.
            if (file_ < 0 && errno == ENOENT)
                continue;
        }
        struct stat held {};
        if (file_ < 0 && errno != ELOOP)
            throw refuse(std::strerror(errno));
        if (file_ < 0 || fstat(file_, &held) != 0 || !S_ISREG(held.st_mode)) {
            if (file_ >= 0)
                close(file_);
            throw refuse(fmt::format("{} is not a regular file", kLockFile));
        }
        if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(file_);
            throw refuse(failure == EWOULDBLOCK ? "another copy of the game is using it"
                                                : std::strerror(failure));
        }
        // A copy that gave up its start may have taken the file away before this one held it.
        struct stat there {};
        if (lstat(path_.c_str(), &there) == 0 && isSameFile(held, there))
            return;
        close(file_);
    }
}

FolderLock::~FolderLock()
{
    close(file_);
}

void FolderLock::withdraw()
{
    // While it is still held, so that no other copy holds the file that goes.
    if (made_)
        unlink(path_.c_str());
    made_ = false;
}

} // namespace tumblor

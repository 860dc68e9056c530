#include "desktop/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tumblor {
namespace {

/// Nothing is written to it: the lock is all that it is for.
constexpr const char* kLockFile = "tumblor.lock";

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    // Not handed on to the programs that the game starts, such as a browser, which may outlive it.
    : file_(open((folder / kLockFile).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644))
{
    const auto refuse = [&](const char* reason) {
        return std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
    };
    if (file_ < 0)
        throw refuse(std::strerror(errno));
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(file_);
        throw refuse(failure == EWOULDBLOCK ? "another copy of the game is using it"
                                            : std::strerror(failure));
    }
}

FolderLock::~FolderLock()
{
    close(file_);
}

} // namespace tumblor

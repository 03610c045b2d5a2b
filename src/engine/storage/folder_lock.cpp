#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // Close-on-exec, or a program started from here would hold the folder after the game is gone.
    FolderLock lock{open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)};
    if (lock.descriptor < 0) Fail("cannot open " + path);
    // flock rather than fcntl: its locks belong to the open file, so two in one process conflict too.
    if (flock(lock.descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    Fail("cannot lock " + path);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine

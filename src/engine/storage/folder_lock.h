#pragma once

#include <optional>
#include <string>

namespace engine {

/// Keeps a folder to one holder: while this lives, no other `FolderLock` of the same folder can be taken,
/// by this process or another. It is an advisory lock on an open file in the folder, which the system lets
/// go with the process however it ends, killed or crashed included. The file stays behind and means
/// nothing by itself, so a stale one never stops the next holder. Programs that this one starts do not
/// inherit the lock.
class FolderLock {
public:
    /// The file, beside what the folder holds, that carries the lock.
    static constexpr const char* kFileName = "in_use.lock";

    /// Locks `folder`, which must exist. Gives nothing when another holds it, and throws
    /// `std::system_error` when the lock cannot be taken at all.
    static std::optional<FolderLock> Take(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace engine

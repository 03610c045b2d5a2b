#pragma once

#include <string>

#include "headless/headless_runtime.h"

namespace engine {

/// A file system of its own, a few pages in size, that a test can fill to the last byte and empty again:
/// a disk that is full, as a player's can be. Mounting one takes root, which the tests have in CI;
/// elsewhere `Mounted` is false and the test skips itself (`SKIP_WITHOUT_SMALL_DISK`).
class SmallDisk {
public:
    SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool Mounted() const { return mounted; }
    const std::string& Path() const { return folder.Path(); }

    /// Takes up all the room that is left, whatever the files hold.
    void Fill();
    /// Gives that room back.
    void Free();

private:
    TempFolder folder;
    bool mounted = false;
};

#define SKIP_WITHOUT_SMALL_DISK(disk) \
    if (!(disk).Mounted()) GTEST_SKIP() << "a small file system can be mounted only by root"

}  // namespace engine

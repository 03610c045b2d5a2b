#include "support/engine/small_disk.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <sys/mount.h>

namespace engine {
namespace {

/// Room for the game's few small files, and little else.
constexpr const char* kSize = "size=64k";
constexpr const char* kFiller = "/filler";

}  // namespace

SmallDisk::SmallDisk() {
    mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kSize) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> filler{
        std::fopen((Path() + kFiller).c_str(), "ab"), &std::fclose};
    if (!filler) return;
    std::setvbuf(filler.get(), nullptr, _IONBF, 0);
    const std::array<char, 512> block{};
    while (std::fwrite(block.data(), 1, block.size(), filler.get()) == block.size()) {
    }
    // The last block may have gone in part.
    while (std::fputc(0, filler.get()) != EOF) {
    }
}

void SmallDisk::Free() {
    std::filesystem::remove(Path() + kFiller);
}

}  // namespace engine

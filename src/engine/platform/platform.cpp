/*
 * Looks up the game's platform values and derives the asset folder from the program's own path.
 */
#include "engine/platform/platform.h"

#include <filesystem>

#include "engine/core/per_game.h"

namespace engine {

const Platform& CurrentPlatform() {
    return PerGame<Platform>();
}

bool IsDeveloperRun() {
    return CurrentPlatform().developerRun;
}

std::string DefaultAssetDir() {
    // `/opt/game/bin/app` leads to `/opt/game/share/vardelle`.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "vardelle";
}

}  // namespace engine

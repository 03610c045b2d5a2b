#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Clock;
class Mixer;
class Screen;

/// The window size that the layout is designed for.
inline constexpr Vec2i kDesignSize{480, 800};

/// The outside world as one game sees it. Whoever starts the game owns these and keeps them alive.
struct Platform {
    Clock* clock = nullptr;
    /// Null: nothing is drawn.
    Screen* screen = nullptr;
    /// Null: the game is silent.
    Mixer* mixer = nullptr;

    std::string assetDir;
    std::string saveDir;
    /// In pixels. It follows the window, and has a value even when there is no screen.
    Vec2i screenSize = kDesignSize;
    int processorCount = 1;
    std::uint64_t seed = 0;
    /// A developer run has the log, developer keys and controls.
    bool developerRun = false;
};

/// The running game's platform.
const Platform& CurrentPlatform();

bool IsDeveloperRun();

/// The folder of built assets that belongs to this program: ../share/vardelle beside its own folder.
std::string DefaultAssetDir();

}  // namespace engine

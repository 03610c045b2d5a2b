#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// Carries out scene loads for the frame loop. Game code uses the functions of scene.h.
class SceneLoader {
public:
    void Request(std::string_view name, int framesToWait);

    /// Loads the requested scene if its time has come. Only between frames.
    void LoadIfDue();

    std::string current;
    Event<std::string_view> loaded;

private:
    std::string requested;
    std::int64_t dueFrame = 0;
};

}  // namespace engine

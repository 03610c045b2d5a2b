#pragma once

#include <functional>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Moves objects across the board. The board makes it, and its moves stop with the level.
class EliminateManager final : public Component {
public:
    /// After `delay`, moves `object` straight to the world position `end`, ever faster. `onUpdate` hears the
    /// progress from 0 to 1, a frame behind; `onComplete` follows the frame after it heard 1. Either may be
    /// empty. The move ends silently with the object.
    void LineMove(Ref<SceneObject> object, Vec3 end, float speed, float accelerate, float delay,
                  std::function<void()> onComplete = {}, std::function<void(float)> onUpdate = {});
};

}  // namespace Korvane::Vardelle

#pragma once

#include <optional>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The box in which fish swim, around the place where its object started.
class FishSpanwer final : public Component {
public:
    /// Half its size along X, Y and Z.
    float spawnSphere = 5;
    float spawnSphereHeight = 5;
    float spawnSphereDepth = 5;

    /// A point of the box, grown by `margin` on every side.
    Vec3 RandomPoint(float margin = 0) const;

    void OnStart() override { posBuffer = Object().Position(); }

private:
    /// Unset for a fish that starts ahead of the box.
    std::optional<Vec3> posBuffer;
};

}  // namespace Korvane::Vardelle

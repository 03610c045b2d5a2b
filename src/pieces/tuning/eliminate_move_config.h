#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// How pieces fall, in world units and seconds.
class EliminateMoveConfig final : public Component {
public:
    /// The scene's own, or else a new one that lasts as long as the scene.
    static EliminateMoveConfig& Instance();

    float fallStartSpeed = 9;
    float fallMaxSpeed = 22;
    /// The braking on a diagonal step and just before a landing.
    float fallSpeedAcceleration = 0.4f;
    /// The acceleration at the start of a fall, and how fast it grows.
    float gravity = 10;
    float gravityAccelerate = 60;
};

}  // namespace Korvane::Vardelle

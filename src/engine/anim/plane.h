#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// Scales, then turns anticlockwise by `degrees`, then moves, all in the screen's plane.
inline Mat4 PlaneTransform(Vec2 position, float degrees, Vec2 scale) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {{cosine * scale.x, sine * scale.x, 0, 0},
            {-sine * scale.y, cosine * scale.y, 0, 0},
            {0, 0, 1, 0},
            {position.x, position.y, 0, 1}};
}

/// `Lerp` for degrees, the shorter way round.
inline float LerpAngle(float from, float to, float t) {
    return from + std::remainder(to - from, 360.0f) * t;
}

}  // namespace engine

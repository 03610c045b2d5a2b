#pragma once

#include <functional>

#include "shell/config/sorting_orders.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The plane in which things fly between the board and the bars.
inline constexpr float kFlightDepth = -19;

inline Vec3 InFlightPlane(Vec3 position) {
    return {position.x, position.y, kFlightDepth};
}

/// Draws a flying object, with all below it, over the bars. Trails are added afterwards and stay behind.
void DrawOverBars(SceneObject& object, int order = SortingOrders::UI_Top + 1);

/// The distance on the screen, whatever the depths.
float FlatDistance(Vec3 from, Vec3 to);

/// The course of something that speeds up from `from` to `to`, bowing out to the upper right.
struct BowedLine {
    Vec3 from;
    Vec3 to;
    /// The bow reaches about a fifth of this along each axis.
    float bend = 0;

    /// Where it is when `part` of its time, from 0 to 1, has passed.
    Vec3 At(float part) const;
};

/// Calls `show` once a frame, the first time at once, with the part of `seconds` that has passed. It ends a
/// frame after it has shown 1. With no time to take it ends at once.
Routine OverTime(float seconds, std::function<void(float part)> show);

}  // namespace Korvane::Vardelle

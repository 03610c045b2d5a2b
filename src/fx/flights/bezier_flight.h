#pragma once

#include "engine/anim/curve.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// What the flying objects share: a flight along a Bezier curve in the board's plane, on a clock that
/// starts four times as fast as game time and slows down.
class BezierFlight : public Component {
public:
    /// The flight's length on its own clock.
    float timeCost = 2;
    /// Whether it faces where it is going; if not, `targetFlyAngle` turns it.
    bool shouldRotate = true;
    /// From the part of the clock that has run to the curve's parameter.
    Curve targetFlyCurve{{0, 0}, {1, 1}};
    Curve targetFlyAngle;
    /// The scale swells towards this on the way, and ends at 1.
    float cornerScale = 2;
    /// The control point lies this far to the left of the start and this far above it.
    float cornerOffsetX = 0;
    float cornerOffsetY = 0;

protected:
    /// Ends with the object exactly at `end`.
    Routine FlyAlongCurve(Vec3 end);
};

}  // namespace Korvane::Vardelle

#pragma once

#include <vector>

#include "shell/prelude.h"

/// Point lists along quadratic Bezier curves, for path tweens. None includes its starting point.
namespace Korvane::Vardelle::BezierUtil {

/// The point at `t` of the curve from `p0` to `p2` with the control point `p1`. It is quadratic, whatever
/// the name says.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

/// `segament` points at even steps of the curve's parameter; the last is `p2`.
std::vector<Vec3> GetPath(int segament, Vec3 p0, Vec3 p1, Vec3 p2);

/// An arc of random height that sets out `angle` degrees anticlockwise from straight up.
std::vector<Vec3> GetParaCurvePath(Vec3 p0, Vec3 p2, float angle);

/// A path that bends towards the middle of the world, and a little to a random side of it.
std::vector<Vec3> GetSmoothCurvePath(Vec3 p0, Vec3 p2, int segament, bool useRandomAmount, float curvePercent,
                                     float curveAmountScale);

}  // namespace Korvane::Vardelle::BezierUtil

/*
 * Builds paths by choosing a control point and sampling the curve at even steps of its parameter.
 * The two curve builders differ only in that choice: one places it relative to the start, the
 * other near the world's origin.
 */
#include "fx/flights/bezier_util.h"

#include <cmath>

#include "engine/core/random.h"

// A path's length decides when its flight lands, so its random numbers are those of play.

namespace Korvane::Vardelle::BezierUtil {

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GetPath(int segament, Vec3 p0, Vec3 p1, Vec3 p2) {
    std::vector<Vec3> points;
    // Four segments sample 0.25, 0.5, 0.75 and 1; zero or fewer give an empty list.
    for (int step = 1; step <= segament; ++step) {
        points.push_back(
            CalculateCubicBezierPoint(static_cast<float>(step) / static_cast<float>(segament), p0, p1, p2));
    }
    return points;
}

std::vector<Vec3> GetParaCurvePath(Vec3 p0, Vec3 p2, float angle) {
    constexpr int kSegments = 50;
    const float height = PlayRandom().Range(5.0f, 10.0f);
    // The arc rises to half the control point's height: with an angle of 0, a height of 8 and
    // level ends, its middle lies 4 up.
    return GetPath(kSegments, p0, p0 + RotationZ(angle) * Vec3{0, height, 0}, p2);
}

std::vector<Vec3> GetSmoothCurvePath(Vec3 p0, Vec3 p2, int segament, bool useRandomAmount, float curvePercent,
                                     float curveAmountScale) {
    const Vec3 displacement = (p2 - p0) * curvePercent;
    const Vec3 along = Normalized(displacement - p0);
    const Vec3 across{along.y, -along.x, 0};
    // The square root lets the amount grow more slowly than the distance: at a scale of 0.1, 4
    // apart gives 0.2 and 16 gives 0.4.
    const float amount = useRandomAmount ? PlayRandom().Range(0.2f, 1.0f)
                                         : std::sqrt(glm::distance(p0, p2)) * curveAmountScale;
    const float side = PlayRandom().Range(-1, 1) < 0 ? -1 : 1;

    Vec3 control = Normalized(displacement + side * across) * amount;
    // With the control point at the start's depth, the path's depth runs steadily from one end's
    // to the other's.
    control.z = p0.z;
    return GetPath(segament, p0, control, p2);
}

}  // namespace Korvane::Vardelle::BezierUtil

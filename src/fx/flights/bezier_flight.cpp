/*
 * Flies an object along a quadratic curve, one step each frame, while a slowing clock runs up to
 * `timeCost`. The same clock drives position, rotation and scale, but only the position goes
 * through `targetFlyCurve`. With a `timeCost` of 2 the flight takes about 0.54 seconds of game
 * time.
 */
#include "fx/flights/bezier_flight.h"

#include <cmath>

#include "engine/core/time.h"
#include "fx/flights/bezier_util.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kStartClockSpeed = 4;
// Without this floor the clock would turn back after gaining about 6.7, and a longer flight would
// never end.
constexpr float kLeastClockSpeed = 0.1f;
/// The speed that the clock loses each second.
constexpr float kClockSlowdown = 1.2f;

}  // namespace

Routine BezierFlight::FlyAlongCurve(Vec3 end) {
    using BezierUtil::CalculateCubicBezierPoint;
    SceneObject& self = Object();
    const Vec3 startScale = self.LocalScale();
    const Vec3 start = self.Position();
    const Vec3 corner = start + Vec3{-cornerOffsetX, cornerOffsetY, 0};

    float clockSpeed = kStartClockSpeed;
    float clock = Time::Delta() * clockSpeed;
    while (clock < timeCost) {
        const float rate = clock / timeCost;
        const Vec2 point{CalculateCubicBezierPoint(targetFlyCurve.Evaluate(rate), start, corner, end)};
        // This needs the position of the previous frame, so it comes before the move.
        const Vec2 heading = point - Vec2{self.Position()};
        const float angle =
            shouldRotate ? glm::degrees(std::atan2(heading.y, heading.x)) : targetFlyAngle.Evaluate(rate);
        self.SetRotation(RotationZ(angle));
        self.SetPosition({point, 0});
        // From a scale of 1 and with a `cornerScale` of 2, the scale is 1.5 halfway.
        self.SetLocalScale(CalculateCubicBezierPoint(rate, startScale, Vec3{cornerScale}, Vec3{1}));

        clock += Time::Delta() * clockSpeed;
        clockSpeed = std::max(clockSpeed - kClockSlowdown * Time::Delta(), kLeastClockSpeed);
        co_await NextFrame{};
    }
    // The loop flies at depth 0 and stops short of the end; this sets both right.
    self.SetPosition(end);
}

}  // namespace Korvane::Vardelle

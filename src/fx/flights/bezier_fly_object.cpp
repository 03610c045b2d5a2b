/*
 * Runs the shared flight, then destroys the object before calling `onComplete`, which must
 * therefore not rely on it.
 */
#include "fx/flights/bezier_fly_object.h"

#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

void BezierFlyObject::BezierFly(Vec3 end, std::function<void()> onComplete) {
    // The offset counts leftwards: with 3, a flight to the right gets its control point 3 to the
    // right.
    if (Object().Position().x < end.x) cornerOffsetX = -cornerOffsetX;
    StartRoutine(FlyAndEnd(end, std::move(onComplete)));
}

Routine BezierFlyObject::FlyAndEnd(Vec3 end, std::function<void()> onComplete) {
    auto flight = FlyAlongCurve(end);
    co_await flight;
    Destroy(Object());
    if (onComplete) onComplete();
}

}  // namespace Korvane::Vardelle

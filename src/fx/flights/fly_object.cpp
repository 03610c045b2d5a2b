/*
 * Carries an object to a target and then retires it, keeping the board busy from creation to
 * destruction. `Fly` computes its own bowed line, while `BezierFly` leaves the movement to the
 * base class; both end in `SafeDestroy`. That hides the visible child at once and destroys the
 * object later, so the board stays busy while the trail fades.
 */
#include "fx/flights/fly_object.h"

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "fx/flights/flight.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kPeakScale = 2.3f;
constexpr float kSpinDegreesPerSecond = 720;
/// How long the trail outlasts the arrival.
constexpr float kTailSeconds = 1;

}  // namespace

void FlyObject::OnCreate() {
    if (needAddToDict) busyBoard = FindComponent<Board>();
    if (busyBoard) busyBoard->AddBusyingFlyObject(Object());
}

void FlyObject::OnDestroy() {
    if (busyBoard) busyBoard->RemoveBuysingFlyObject(Object());
}

Routine FlyObject::Fly(Vec3 targetPos, Vec3 startPos) {
    SceneObject& self = Object();
    // The bow grows with the distance: with the default fields, a flight of 10 units bows by 1.5 *
    // 10 / 5 = 3.
    const BowedLine line{startPos, targetPos,
                         bendingFactor * glm::distance(startPos, targetPos) / bendingDist};
    auto flight = OverTime(FlatDistance(startPos, targetPos) / flySpeed, [&self, line](float part) {
        // The scale peaks halfway: a part of 0.25 or 0.75 gives 1.65, and 0.5 gives 2.3.
        self.SetLocalScale(Lerp(1, kPeakScale, 2 * std::min(part, 1 - part)));
        self.SetLocalRotation(self.LocalRotation() * RotationZ(kSpinDegreesPerSecond * Time::Delta()));
        self.SetPosition(line.At(part));
    });
    co_await flight;
    self.SetPosition(targetPos);
    SafeDestroy();
}

void FlyObject::BezierFly(Vec3 end) {
    StartRoutine(FlyAlongCurveAndEnd(end));
}

Routine FlyObject::FlyAlongCurveAndEnd(Vec3 end) {
    auto flight = FlyAlongCurve(end);
    co_await flight;
    SafeDestroy();
}

void FlyObject::SafeDestroy() {
    if (!destroyAfterArrive) return;
    Destroy(Object(), kTailSeconds);
    if (const Ref<SceneObject> visible = Object().Find("Object")) visible->SetActive(false);
}

}  // namespace Korvane::Vardelle

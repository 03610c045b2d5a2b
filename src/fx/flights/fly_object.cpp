#include "fx/flights/fly_object.h"

#include <cmath>
#include <numbers>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kPeakScale = 2.3f;
constexpr float kSpinDegreesPerSecond = 720;
/// How long the trail outlasts the arrival.
constexpr float kTailSeconds = 1;

float QuarterCosine(float part) {
    return std::cos(part * std::numbers::pi_v<float> / 2);
}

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
    const float timeTotal = glm::distance(Vec2{startPos}, Vec2{targetPos}) / flySpeed;
    const float bend = bendingFactor * glm::distance(startPos, targetPos) / bendingDist;

    for (float timer = 0; timeTotal > 0 && timer <= timeTotal;) {
        timer += Time::Delta();
        const float part = Clamp01(timer / timeTotal);
        const float progress = 1 - QuarterCosine(part);
        const float bow = (QuarterCosine(progress) - (1 - progress)) * bend;
        self.SetLocalScale(Lerp(1, kPeakScale, 2 * std::min(part, 1 - part)));
        self.SetLocalRotation(self.LocalRotation() * RotationZ(kSpinDegreesPerSecond * Time::Delta()));
        self.SetPosition(Lerp(startPos, targetPos, progress) + Vec3{bow, bow, 0});
        co_await NextFrame{};
    }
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

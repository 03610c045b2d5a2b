/*
 * Trials of curves, flights, beams and turning. The two Bezier trials get their points from
 * BezierUtil::GetPath, one to draw them and one to move along them. The others react to the space
 * key or, for LookAtTest, follow their target in each Update.
 */
#include "shell/dev/trials/motion_trials.h"

#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/renderers/line_renderer.h"
#include "fx/beams/rainbow_line.h"
#include "fx/flights/bezier_util.h"
#include "fx/flights/fly_object.h"

namespace Korvane::Vardelle {
namespace {

void DrawLine(SceneObject& parent, std::string name, std::vector<Vec3> points, Color color) {
    auto& line = parent.AddChild(std::move(name)).Add<LineRenderer>();
    line.points = std::move(points);
    line.first = line.last = {.width = 0.05f, .color = color};
}

}  // namespace

void BezierUtilTest::OnStart() {
    const Vec3 start = from->Position();
    // The control point lies 3 to 6 units from the start, in a direction tilted by 30 degrees from
    // straight up, so the arc's height differs from run to run.
    const Vec3 control = start + RotationZ(-30) * Vec3{0, LookRandom().Range(3.0f, 6.0f), 0};
    DrawLine(Object(), "Control", {start, control, to->Position()}, kWhite.WithAlpha(0.3f));
    DrawLine(Object(), "Path", BezierUtil::GetPath(50, start, control, to->Position()), kWhite);
}

void DOBezierTest::Update() {
    if (!Input().PointerPressed()) return;
    // A tween from an earlier press would otherwise go on moving the object against the new one.
    KillTweensOf(mover);
    mover->SetPosition(markers[0]->Position());
    const auto path =
        BezierUtil::GetPath(20, markers[0]->Position(), markers[1]->Position(), markers[2]->Position());
    TweenPath(mover, path, {.seconds = 2}).SetEase(ease);
}

void Test0627::OnStart() {
    // Remembered before any flight, so that each press of the key can restart from the same place.
    startPosition = Object().Position();
}

void Test0627::Update() {
    if (!Input().KeyPressed(Key::Space)) return;
    Object().SetPosition(startPosition);
    Object().SetRotation({});
    Object().Get<FlyObject>()->BezierFly(end->Position());
}

void RainbowLineTest::Update() {
    if (!Input().KeyPressed(Key::Space)) return;
    // The ends are copied on each press, so a marker that has moved counts from the next shot on.
    line->startPos = from->Position();
    line->endPos = to->Position();
    line->StartMove(0);
}

void LookAtTest::Update() {
    const Vec3 direction = Normalized(target->Position() - Object().Position());
    // When both objects are at the same place there is no direction to face, and the old rotation
    // stays.
    if (direction != Vec3{}) Object().SetRotation(Quat{Vec3{0, 0, 1}, direction});
}

}  // namespace Korvane::Vardelle

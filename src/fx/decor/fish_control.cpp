/*
 * Steers a fish by a small state machine that Update steps each frame. While moving it turns
 * towards a random waypoint and swims on; once there it stays a while, drifting slowly with its
 * eyes on the camera, and then picks the next waypoint. The object carries the path, while its
 * first child, the body, sways and turns on top of that. Both states share the speed, the damping
 * and the easing between speeds. OnStart must come before the first step, since it finds the
 * spawner that supplies the waypoints.
 */
#include "fx/decor/fish_control.h"

#include <cmath>

#include "engine/anim/clips/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "fx/decor/fish_spanwer.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

// Caps a frame's step, so that a hitch does not fling a fish far past its waypoint.
constexpr float kLongestStep = 0.05f;
constexpr float kSpawnMargin = 0.75f;
constexpr float kMaxPitch = 50;
constexpr float kMaxRollWhileStaying = 30;
// Roll is measured from -180 to 180, so this limit leaves it free.
constexpr float kAnyRoll = 180;
// Anything more than about 78 degrees off the heading does not count as ahead.
constexpr float kAbeamCosine = 0.2f;
constexpr int kPosePercent = 51;
constexpr float kPoseSeconds = 3;

/// How each kind's eyes sit, as a turn from looking straight along their Z axis.
constexpr Vec3 kFish1LeftEye{0, 60, 0};
constexpr Vec3 kFish1RightEye{0, -60, 0};
constexpr Vec3 kFish2Eyes{-75, 0, 0};

float Between(float low, float high) {
    return LookRandom().Range(low, high);
}

bool CoinFlip() {
    return LookRandom().Range(0, 2) == 0;
}

/// The upright turn that points the Z axis along `direction`.
Quat LookAlong(Vec3 direction) {
    // A positive pitch tips the Z axis down, hence the minus: the direction (0, 1, 1) gives a
    // pitch of -45. The direction need not have unit length.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(Vec3{pitch, std::atan2(direction.x, direction.z), 0}));
}

// Takes the turn apart into pitch, yaw and roll, and rebuilds it with pitch and roll clamped; yaw
// stays free. A pitch of 70 comes out as 50.
Quat WithinLimits(Quat rotation, float maxRoll) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float roll = glm::degrees(std::atan2(axes[0].y, axes[1].y));
    const float pitch = glm::degrees(std::atan2(-axes[2].y, std::hypot(axes[2].x, axes[2].z)));
    const float yaw = glm::degrees(std::atan2(axes[2].x, axes[2].z));
    return Euler({std::clamp(pitch, -kMaxPitch, kMaxPitch), yaw, std::clamp(roll, -maxRoll, maxRoll)});
}

float DegreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
    // The cap at 1 keeps rounding from pushing `acos` out of its range.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

void TurnEye(SceneObject& eye, Quat wanted, float part) {
    eye.SetRotation(glm::slerp(eye.Rotation(), wanted, Clamp01(part)));
}

}  // namespace

void FishControl::OnCreate() {
    m_Animator = Object().GetInChildren<Animator>();
    child = Object().Child(0);
}

void FishControl::OnStart() {
    // A camera that is already set wins, then the one on "ModelCamera", then the main one.
    if (const Ref<SceneObject> modelCamera = camera ? nullptr : FindObject("ModelCamera")) {
        camera = modelCamera->Get<Camera>();
    }
    if (!camera) camera = Camera::Main();
    if (!spawner) spawner = FindComponent<FishSpanwer>();
    Util::SetLayerRecursively(Object(), RenderLayer::Models);

    // Drawn once for each fish, and before Wander, which scales the target speed by it.
    schoolSpeed = Between(1, speedMultipler);
    Object().SetPosition(spawner->RandomPoint(kSpawnMargin));
    Wander();
}

void FishControl::Update() {
    const float delta = std::min(Time::Delta(), kLongestStep);
    switch (state) {
        case FishState::None: break;
        case FishState::Stay: Stay(delta); break;
        case FishState::Move: Move(delta); break;
        case FishState::DoPose: HoldPose(); break;
    }
}

void FishControl::Wander() {
    damping = Between(minDamping, maxDamping);
    targetSpeed =
        Between(minSpeed, maxSpeed) * SpeedCurveMultipler.Evaluate(LookRandom().Value(), 1) * schoolSpeed;
    // Starts the easing in SwimForward over, so the fish changes from its present speed gradually.
    tParam = 0;
    waypoint = spawner->RandomPoint();
}

void FishControl::Move(float delta) {
    RestEyes(delta);
    // The rest of the step still runs after an arrival, so the fish glides into its stay without a
    // halt.
    if (HasArrived()) StartStaying();
    const float turnDelta = TurnTowards(Object(), waypoint, delta, kAnyRoll);
    StraightenBody(delta);
    SwimForward(delta);
    // The degrees turned in this step are added, so a sharp turn shows as stronger swimming.
    SetSwimSpeed(turnDelta + Between(minAnimationSpeed, maxAnimationSpeed) * schoolSpeed * speed + 0.1f);
}

bool FishControl::HasArrived() const {
    const Vec3 toWaypoint = waypoint - Object().Position();
    const float distance = glm::length(toWaypoint);
    if (distance < waypointDistance) return true;

    // A waypoint beside it and inside its turning circle would be circled for ever.
    const bool ahead = glm::dot(Object().Rotation() * Vec3{0, 0, 1}, toWaypoint) > kAbeamCosine * distance;
    // Speed over damping approximates the radius of its turning circle. At speed 2 and damping 1,
    // a waypoint 1.5 away at a right angle counts as reached, since 1.5 < 2.
    return !ahead && distance * damping < speed;
}

void FishControl::StartStaying() {
    state = FishState::Stay;
    // Stay leaves for Move only once this is used up, so a new time is drawn for the next stay; a
    // remainder is kept.
    if (stayTime <= 0) stayTime = Between(5, 8);
    damping = Between(minDamping, maxDamping);
    if (LookRandom().Range(0, 100) < kPosePercent) {
        needDoPose = true;
        nextDoPoseTimer = Between(1, 3);
    }
    targetSpeed = Between(0.02f, 0.1f);
    // Chosen once for each stay: the camera's X and Y at depth 0, shifted by up to 0.02 so that
    // fish do not all face the very same point.
    targetLookAt = {Vec2{CameraPosition()} + Vec2{Between(-0.02f, 0.02f), Between(-0.02f, 0.02f)}, 0};
}

void FishControl::Stay(float delta) {
    if (fishType == FishType::Fish2 && needDoPose) CountDownToPose();
    stayTime -= delta;
    if (stayTime <= 0) {
        state = FishState::Move;
        // Leaves before any swimming, so the new waypoint takes effect from the next frame.
        return Wander();
    }
    WatchCamera(delta);
    SwimForward(delta);
    // Only the body turns to face the point. The object keeps its heading and drifts on along it,
    // and StraightenBody undoes the turn once the fish moves again.
    TurnTowards(*child, targetLookAt, delta, kMaxRollWhileStaying);
    SetSwimSpeed(Between(0.75f, 0.85f));
}

void FishControl::CountDownToPose() {
    nextDoPoseTimer -= Time::kFixedStep;
    if (nextDoPoseTimer > 0) return;
    // Cleared at once, or later calls in the same stay would set the trigger again.
    needDoPose = false;
    if (m_Animator) m_Animator->SetTrigger(CoinFlip() ? "Pose1" : "Pose2");
}

void FishControl::HoldPose() {
    doPoseTime += Time::kFixedStep;
    if (doPoseTime <= kPoseSeconds) return;
    doPoseTime = 0;
    state = CoinFlip() ? FishState::Move : FishState::Stay;
}

void FishControl::SwimForward(float delta) {
    Object().SetPosition(Object().Position() + Object().Rotation() * Vec3{0, 0, speed * delta});
    if (tParam < 1) tParam += delta * (speed > targetSpeed ? acceleration : brake);
    // `tParam` is the share of the remaining gap closed in this step. It grows with time, and at 1
    // the speed equals its target.
    speed = Lerp(speed, targetSpeed, Clamp01(tParam));
    tick += delta;
    // Carries the body round the object's origin, one round in about 6.3 seconds, without bending
    // the path.
    child->SetLocalPosition(amplitude * Vec3{std::cos(tick), std::sin(tick), 0});
}

float FishControl::TurnTowards(SceneObject& part, Vec3 point, float delta, float maxRoll) const {
    const Quat before = part.Rotation();
    // Turns by a share of what is left: damping 2 and a step of 0.05 cover a tenth, so the turn
    // slows as it nears its aim.
    const Quat turned = glm::slerp(before, LookAlong(point - part.Position()), Clamp01(delta * damping));
    part.SetRotation(WithinLimits(turned, maxRoll));
    // Measured before the limits are applied, so it tells how hard the fish tries to turn.
    return DegreesBetween(before, turned);
}

void FishControl::StraightenBody(float delta) {
    child->SetLocalRotation(glm::slerp(child->LocalRotation(), Euler({}), Clamp01(delta * damping)));
}

void FishControl::RestEyes(float delta) {
    // Eases each eye back to its rest pose after a stay; an eye without a rest object is left as
    // it is.
    for (const auto& [eye, rest] :
         {std::pair{LeftEye, LeftEyeOriginTrans}, {RightEye, RightEyeOriginTrans}}) {
        if (eye && rest) TurnEye(*eye, rest->Rotation(), eyeMoveDump * delta);
    }
}

void FishControl::WatchCamera(float delta) {
    for (const auto& [eye, fish1Seat] : {std::pair{LeftEye, kFish1LeftEye}, {RightEye, kFish1RightEye}}) {
        if (!eye) continue;
        // Multiplied on the right, the seat turns the eye about its own axes after it has been
        // aimed at the camera. Fish1 has mirrored seats for its two eyes, while the other kind
        // uses one for both.
        const Quat seat = Euler(fishType == FishType::Fish1 ? fish1Seat : kFish2Eyes);
        TurnEye(*eye, LookAlong(CameraPosition() - eye->Position()) * seat, eyeMoveDump * delta);
    }
}

void FishControl::SetSwimSpeed(float value) {
    if (m_Animator) m_Animator->SetFloat("SwimSpeed", value);
}

Vec3 FishControl::CameraPosition() const {
    // Without a camera the fish look to the world's origin.
    return camera ? camera->Object().Position() : Vec3{};
}

}  // namespace Korvane::Vardelle

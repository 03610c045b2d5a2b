#pragma once

#include "engine/anim/curve.h"
#include "shell/prelude.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Korvane::Vardelle {

class FishSpanwer;

/// A `Fish2` sometimes strikes a pose while it stays.
enum class FishType { Fish1, Fish2 };
enum class FishState { None, Stay, Move, DoPose };

/// A fish that swims from one random point of a box to the next, and at each stays a while to look at the
/// viewer. It swims along its own Z axis. Its first child is its body, which faces the same way but for a
/// stay. An animator below it gets the float "SwimSpeed" and the triggers "Pose1" and "Pose2".
class FishControl final : public Component {
public:
    FishType fishType = FishType::Fish1;
    FishState state = FishState::Move;
    /// When not set: the camera on the object "ModelCamera", or else the main one.
    Ref<Camera> camera;
    /// Found in the scene when not set.
    Ref<FishSpanwer> spawner;

    /// The eyes, and objects that are turned as they are at rest. A fish may do without them.
    Ref<SceneObject> LeftEye, RightEye;
    Ref<SceneObject> LeftEyeOriginTrans, RightEyeOriginTrans;
    /// How quickly the eyes turn.
    float eyeMoveDump = 15;

    /// Read at a random time from 0 to 1, it multiplies each new speed.
    Curve SpeedCurveMultipler;
    /// Each fish is quicker by a factor of its own, from 1 up to this.
    float speedMultipler = 2;
    float minSpeed = 0.25f, maxSpeed = 1;
    float acceleration = 0.0057f, brake = 0.01f;
    /// How quickly it turns.
    float minDamping = 0.75f, maxDamping = 1;
    float minAnimationSpeed = 1, maxAnimationSpeed = 2;
    /// How near to a waypoint counts as there.
    float waypointDistance = 0.5f;
    /// The radius of the body's bobbing.
    float amplitude = 0.25f;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void Wander();
    void Move(float delta);
    bool HasArrived() const;
    void StartStaying();
    void Stay(float delta);
    void CountDownToPose();
    void HoldPose();
    void SwimForward(float delta);
    /// Returns the degrees that it turned.
    float TurnTowards(SceneObject& part, Vec3 point, float delta, float maxRoll) const;
    void StraightenBody(float delta);
    void RestEyes(float delta);
    void WatchCamera(float delta);
    void SetSwimSpeed(float value);
    Vec3 CameraPosition() const;

    Ref<Animator> m_Animator;
    Ref<SceneObject> child;
    Vec3 waypoint;
    Vec3 targetLookAt;
    float schoolSpeed = 1;
    float damping = 0;
    float speed = 0;
    float targetSpeed = 0;
    /// How far the change to `targetSpeed` has come.
    float tParam = 0;
    float tick = 0;
    float stayTime = 0;
    bool needDoPose = false;
    float nextDoPoseTimer = 0;
    float doPoseTime = 0;
};

}  // namespace Korvane::Vardelle

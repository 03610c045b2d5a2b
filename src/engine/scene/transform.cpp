// The part of SceneObject that knows where it stands.

#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::InvalidateWorldPose() {
    // A stale object has only stale descendants, so the walk can end here.
    if (worldPoseStale) return;
    worldPoseStale = true;
    // Children store a world matrix built from this one, so theirs go stale with it.
    for (SceneObject* child : children) child->InvalidateWorldPose();
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (localPosition == value) return;
    localPosition = value;
    InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quat value) {
    localRotation = value;
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    InvalidateWorldPose();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldPoseStale) {
        Mat4 local = glm::mat4_cast(localRotation);
        // Scaling the columns of the rotation applies the scale first, then the rotation, then the
        // offset set below. A scale of 2 on x doubles only the first column.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = glm::vec4{localPosition, 1};
        // This refreshes the ancestors first, so a fresh object has only fresh ones above it.
        // InvalidateWorldPose relies on that when it stops at a stale object.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        worldPoseStale = false;
    }
    return localToWorld;
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    // Under an unturned parent at x 10 with scale 2, a world x of 14 becomes a local 2.
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return Vec3{LocalToWorld() * glm::vec4{localPoint, 1}};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes offset, rotation and scale one level at a time from the root down. Inverting the
    // whole matrix would fail once any scale on the way is 0.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::inverse(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    }
    return point;
}

}  // namespace engine

/*
 * In each late update, moves its object to the named bone's position at scale 1, for as long as
 * the skeleton's object exists.
 */
#include "fx/skeletons/attach_to_spine_bone.h"

#include "engine/anim/skeletons/skeleton.h"

namespace Korvane::Vardelle {

void AttachToSpineBone::Set(Ref<SceneObject> spine, std::string bone) {
    goSpine = spine;
    boneName = std::move(bone);
}

void AttachToSpineBone::LateUpdate() {
    if (!goSpine) return;
    Object().SetLocalScale(1);
    Object().SetPosition(goSpine->Get<Skeleton>()->BonePosition(boneName));
}

}  // namespace Korvane::Vardelle

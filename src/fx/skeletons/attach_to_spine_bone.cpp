#include "fx/skeletons/attach_to_spine_bone.h"

#include "engine/anim/skeleton.h"

namespace Korvane::Vardelle {

void AttachToSpineBone::Set(Ref<SceneObject> goSpine, std::string boneName) {
    spine = goSpine;
    bone = std::move(boneName);
}

void AttachToSpineBone::LateUpdate() {
    if (!spine) return;
    Object().SetLocalScale(1);
    Object().SetPosition(spine->Get<Skeleton>()->BonePosition(bone));
}

}  // namespace Korvane::Vardelle

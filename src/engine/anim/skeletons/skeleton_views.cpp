/*
 * Connects a skeleton to the world's renderer and to the interface. Each view looks up the
 * `Skeleton` on its object at every draw and shows nothing without one, which is why the view can
 * be added before it.
 */
#include "engine/anim/skeletons/skeleton_views.h"

#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SkeletonRenderer::Draw(DrawList& list) {
    if (const auto skeleton = Object().Get<Skeleton>()) skeleton->Draw(list, kWhite);
}

void SkeletonGraphic::Draw(DrawList& list, Color tint) {
    if (const auto skeleton = Object().Get<Skeleton>()) skeleton->Draw(list, Dulled(tint));
}

Skeleton& AddSkeleton(SceneObject& object, Shared<SkeletonData> data, int sortingOrder) {
    object.Add<SkeletonRenderer>().sortingOrder = sortingOrder;
    return object.Add<Skeleton>(std::move(data));
}

Skeleton& AddInterfaceSkeleton(SceneObject& object, Shared<SkeletonData> data) {
    object.Add<SkeletonGraphic>();
    Skeleton& skeleton = object.Add<Skeleton>(std::move(data));
    // Converts the data's world units to the interface's sheet units.
    skeleton.unitScale = kSheetUnitsPerWorldUnit;
    return skeleton;
}

}  // namespace engine

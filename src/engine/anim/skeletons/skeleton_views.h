#pragma once

#include "engine/anim/skeletons/skeleton.h"
#include "engine/render/renderers/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws its object's `Skeleton` in the world.
class SkeletonRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;
};

/// Draws its object's `Skeleton` in the interface, in its place in the hierarchy.
class SkeletonGraphic final : public Graphic {
public:
    void Draw(DrawList& list, Color tint) override;
};

/// Gives the object a skeleton and a `SkeletonRenderer`.
Skeleton& AddSkeleton(SceneObject& object, Shared<SkeletonData> data, int sortingOrder = 0);

/// Gives the object a skeleton and a `SkeletonGraphic`. At scale 1 its sprites have their native size.
Skeleton& AddInterfaceSkeleton(SceneObject& object, Shared<SkeletonData> data);

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/anim/shared.h"
#include "engine/anim/skeletons/skeleton_data.h"
#include "shell/prelude.h"

namespace engine {
class Skeleton;
}

namespace Korvane::Vardelle {

/// A creature of assets/art/scenery/creatures, from which its skeleton and its swimming follow.
struct Figure {
    struct Part {
        /// Of its sprite and of its bone. Every part hangs on "body"; "eyes" blink.
        std::string name;
        /// As on the sheet: from the middle of the body, with Y down.
        Vec2 joint;
        /// Degrees to each side; opposite signs make a pair of mirrored limbs.
        float swing = 0;
        /// For each time that the body bobs.
        int beats = 1;
        /// Shown only by animations that raise its alpha.
        bool hidden = false;
    };

    /// A loop of `bobs` rises and falls in `seconds`, with one blink if it is long enough.
    Clip Swim(float seconds, int bobs, float vigour = 1) const;

    /// With the animations that all creatures have: "idle", and "animation1", in which it swims in from the
    /// left.
    SkeletonData MakeSkeleton() const;
    /// The sprite of one of its parts.
    std::string SpritePath(std::string_view part) const;

    /// The name of its sheet.
    std::string name;
    /// From back to front.
    std::vector<Part> parts;
};

/// Both clips at once.
Clip Together(Clip clip, const Clip& other);

/// Shows the skeleton on an interface object and loops `animation`.
Skeleton& AddFigure(SceneObject& object, Shared<SkeletonData> data, std::string_view animation);

}  // namespace Korvane::Vardelle

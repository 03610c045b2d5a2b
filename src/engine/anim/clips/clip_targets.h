#pragma once

#include <vector>

#include "engine/anim/clips/clip.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// The objects that a `ClipPlayer` drives, with what it needs to blend them and to put them back.
class ClipTargets {
public:
    /// Makes `clip`, which must outlive this use, the one to show. Blends start from the present pose.
    void Bind(SceneObject& root, const Clip& clip);

    /// Shows the clip at `time`; a `weight` below 1 mixes it with the pose that `Bind` found.
    void Apply(float time, float weight);

    /// Puts everything back to rest.
    void Release();

private:
    struct Pose {
        Vec2 offset;
        float angle = 0;
        Vec2 scale{1};
        Color color;
    };

    /// Which properties are written; the others belong to game code.
    struct Driven {
        bool angle = false, scale = false, alpha = false, color = false;

        /// Lets go of what has returned to rest.
        void KeepOnly(const Track* track);
    };

    struct Target {
        explicit Target(Ref<SceneObject> object) : object(object) {}

        Ref<SceneObject> object;
        /// Null while it only returns to rest.
        const Track* track = nullptr;
        Driven driven;
        Color restColor;
        Pose from, shown;

        void Take(const Track& newTrack);
        void Show(const Pose& pose);
    };

    std::vector<Target> targets;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/anim/clips/clip.h"

namespace engine {

/// A joint in its pose of rest, which is also a slot for one picture.
///
/// A track adds its `x`, `y` and `angle` to these, multiplies `scale`, and replaces the alpha and colour.
/// Pose and alpha pass on to the bone's children; colour does not.
struct Bone {
    std::string name;
    /// Empty for a bone on the object itself. The parent may stand anywhere in the list.
    std::string parent;
    /// The path of its sprite, if it shows one whatever the skin.
    std::string sprite;
    /// Where the joint is, from its parent's, in the sprites' world units.
    Vec2 at;
    /// Where the sprite's pivot is, from the joint.
    Vec2 spriteAt;
    float angle = 0;
    Vec2 scale{1};
    Color color;
    bool additive = false;
};

/// What a skin puts on a bone.
struct Attachment {
    std::string bone;
    /// Takes the place of the bone's own sprite; empty shows nothing.
    std::string sprite;
    Color tint;
};

struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
};

/// A clip whose tracks name bones.
struct BoneAnimation {
    std::string name;
    Clip clip;
};

/// A cut-out figure:
///
///     SkeletonData Fish() {
///         return {.bones = {{.name = "tail", .parent = "body", .sprite = "Parts/tail", .at = {-0.4f, 0}},
///                           {.name = "body"}},
///                 .skins = {{"red", {{"body", "Parts/red"}}}},
///                 .animations = {{"idle", {{{.target = "tail", .angle = Wave({.amplitude = 12})}}}}}};
///     }
struct SkeletonData {
    /// From back to front.
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    std::vector<BoneAnimation> animations;
    /// The seconds over which one animation blends into the next.
    float mix = 0.1f;
};

}  // namespace engine

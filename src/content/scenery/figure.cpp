/*
 * Turns a list of body parts into a skeleton with ready-made swimming animations. MakeSkeleton
 * makes one bone for each part and builds its clips with Swim, laying the entry from the left over
 * a livelier swim by way of Together. Tracks find their bones by part name, so a figure needs a
 * "body" to move and "eyes" to blink. AddFigure then puts the finished data on an interface object
 * and starts a loop.
 */
#include "content/scenery/figure.h"

#include <fmt/core.h>

#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/render/sprites/sprite.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBobHeight = 0.07f, kBobTilt = 3;
constexpr float kBlinkAt = 2.6f, kBlinkSeconds = 0.2f;
constexpr float kIdleSeconds = 5;
constexpr float kEntrySeconds = 1.8f;

// The body comes from 4.5 units to the left, rising from 0.9 below its resting height to 0.2 above
// it at 0.99 s before it settles. It is fully opaque after 0.3 s.
Clip Entry() {
    return {{{.target = "body",
              .x = {{0, -4.5f}, {kEntrySeconds, 0, Ease::OutCubic}},
              .y = Smooth({{0, -0.9f}, {kEntrySeconds * 0.55f, 0.2f}, {kEntrySeconds, 0}}),
              .angle = Smooth({{0, 18}, {kEntrySeconds * 0.7f, -6}, {kEntrySeconds, 0}}),
              .alpha = {{0, 0}, {0.3f, 1}}}}};
}

}  // namespace

Clip Figure::Swim(float seconds, int bobs, float vigour) const {
    // The phase shifts the tilt against the height, so that the two do not peak together.
    Clip clip{{{.target = "body",
                .y = Wave({.amplitude = kBobHeight, .length = seconds, .cycles = bobs}),
                .angle = Wave({.amplitude = kBobTilt, .length = seconds, .cycles = bobs, .phase = 0.25f})}}};
    for (const Part& part : parts) {
        if (part.swing == 0) continue;
        // Whole numbers of cycles let every limb end the loop where it began. A tail with 3 beats
        // swings 6 times in an idle of 2 bobs.
        clip.tracks.push_back(
            {.target = part.name,
             .angle =
                 Wave({.amplitude = part.swing * vigour, .length = seconds, .cycles = bobs * part.beats})});
    }
    // The blink ends at 2.8 s: the idle of 5 s has one, the entry of 1.8 s does not.
    if (seconds > kBlinkAt + kBlinkSeconds) {
        clip.tracks.push_back(
            {.target = "eyes",
             .scaleY = Smooth(
                 {{kBlinkAt, 1}, {kBlinkAt + kBlinkSeconds / 2, 0.08f}, {kBlinkAt + kBlinkSeconds, 1}})});
    }
    return clip;
}

std::string Figure::SpritePath(std::string_view part) const {
    return fmt::format("Scenery/{}/{}", name, part);
}

SkeletonData Figure::MakeSkeleton() const {
    SkeletonData data{.animations = {{"idle", Swim(kIdleSeconds, 2)},
                                     {"animation1", Together(Swim(kEntrySeconds, 3, 1.4f), Entry())}},
                      .mix = 0.15f};
    for (const Part& part : parts) {
        // The sheet has Y down and the skeleton Y up, hence the changed sign: a joint at (12, -58)
        // ends up above the body's middle. Parents go by name because parts drawn behind the body
        // come before it in the list.
        data.bones.push_back({.name = part.name,
                              .parent = part.name == "body" ? "" : "body",
                              .sprite = SpritePath(part.name),
                              .at = Vec2{part.joint.x, -part.joint.y} / kSheetUnitsPerWorldUnit,
                              .color = kWhite.WithAlpha(part.hidden ? 0 : 1)});
    }
    return data;
}

Clip Together(Clip clip, const Clip& other) {
    clip.tracks.insert(clip.tracks.end(), other.tracks.begin(), other.tracks.end());
    return clip;
}

Skeleton& AddFigure(SceneObject& object, Shared<SkeletonData> data, std::string_view animation) {
    Skeleton& skeleton = AddInterfaceSkeleton(object, std::move(data));
    skeleton.Play(animation, true);
    return skeleton;
}

}  // namespace Korvane::Vardelle

/*
 * Builds an animated picture with one skin for each episode that has a picture. The "picture" bone
 * has no sprite of its own and gets it from the skin, while the bubbles and fish are bones with
 * fixed sprites that look the same in every skin. Each drifter adds one bone and one track of the
 * same name to a single shared clip.
 */
#include "content/scenery/places.h"
#include "content/skeletons/skeletons.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

// No drifter may end later than this, or it would outlast the round. The third bubble uses it to
// the full: it starts at 3 s and takes 3 s.
constexpr float kLength = 6;

/// Something that crosses the picture once in each round, fading in and out so that it stays in the frame.
struct Drifter {
    const char* sprite;
    // `travel` is a distance from `from`, not an end point: the first bubble goes from (-1.3,
    // -0.7) to (-1.2, 0.8).
    Vec2 from, travel;
    float size, start, seconds;
};

constexpr Drifter kDrifters[] = {{"Scenery/bubble", {-1.3f, -0.7f}, {0.1f, 1.5f}, 0.5f, 0, 3.5f},
                                 {"Scenery/bubble", {1.25f, -0.6f}, {-0.1f, 1.4f}, 0.6f, 1.4f, 3.2f},
                                 {"Scenery/bubble", {-0.9f, -0.5f}, {-0.1f, 1.3f}, 0.35f, 3, 3},
                                 {"Scenery/fry", {-1.3f, 0.65f}, {2.5f, 0.1f}, 0.7f, 0.3f, 5.2f},
                                 {"Scenery/fry", {-1.4f, 0.45f}, {2.5f, 0.1f}, 0.55f, 0.7f, 5.2f}};

Track Drift(std::string bone, const Drifter& drifter) {
    constexpr float kFade = 0.6f;
    const float start = drifter.start, end = start + drifter.seconds;
    // The keys begin at 0 because the bone itself rests at `from`. `seconds` must be more than
    // twice kFade, or the alpha keys would fall out of order.
    return {.target = std::move(bone),
            .x = {{start, 0}, {end, drifter.travel.x}},
            .y = {{start, 0}, {end, drifter.travel.y}},
            .alpha = {{start, 0}, {start + kFade, 1}, {end - kFade, 1}, {end, 0}}};
}

/// An episode's picture with a little life in it. The skins are "episode0", "episode1" and so on.
SkeletonData LevelGroupPicture() {
    SkeletonData data{.bones = {{.name = "picture"}}};
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        // An episode without a picture gets no skin, but the others keep their own numbers.
        if (const Sprite* picture = EpisodePicture(episode)) {
            data.skins.push_back({"episode" + std::to_string(episode), {{"picture", picture->Path()}}});
        }
    }

    Clip life{.minLength = kLength};
    for (const Drifter& drifter : kDrifters) {
        // The track is pushed at the end of each pass, so the count gives "drifter0", "drifter1"
        // and so on without repeats.
        const std::string bone = "drifter" + std::to_string(life.tracks.size());
        data.bones.push_back({.name = bone,
                              .sprite = drifter.sprite,
                              .at = drifter.from,
                              .scale = Vec2{drifter.size},
                              .color = kWhite.WithAlpha(0)});
        life.tracks.push_back(Drift(bone, drifter));
    }
    data.animations.push_back({"animation", std::move(life)});
    return data;
}

}  // namespace

void AddLevelGroupSkeleton(Catalog& catalog) {
    catalog.AddTemplate(Configure::SpineImageGroup,
                        [](SceneObject& root) { AddInterfaceSkeleton(root, LevelGroupPicture); });
}

}  // namespace Korvane::Vardelle

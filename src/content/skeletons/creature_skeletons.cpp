/*
 * Registers two creatures that are animated in different ways. The seahorse is skeleton data with
 * one body bone and two variants of a waking clip. The pufferfish is a small tree of scene objects
 * with an Animator on its root, whose clips reach the parts by paths such as "Body/Left/Fin".
 * Those paths must match the names given to the children when the tree is built.
 */
#include "content/skeletons/skeletons.h"
#include "engine/anim/clips/animator.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

/// The seahorse wakes, rights itself from `lyingAngle` with a leap, and wriggles on its way to the target.
Clip SeahorseWakes(float lyingAngle) {
    // It squashes at 0.1 s, is highest and most stretched at 0.3 s and is down again at 0.5 s. The
    // angle swings on past zero in shrinking steps, -10, 8, -8, 6, and settles at 1.2 s.
    return {{{.target = "body",
              .y = Smooth({{0, 0}, {0.1f, -0.2f}, {0.3f, 0.7f}, {0.5f, 0}}),
              .angle =
                  Smooth({{0.05f, lyingAngle}, {0.35f, -10}, {0.55f, 8}, {0.75f, -8}, {0.95f, 6}, {1.2f, 0}}),
              .scaleX = Smooth({{0, 1}, {0.1f, 1.15f}, {0.3f, 1.05f}, {0.5f, 1}}),
              .scaleY = Smooth({{0, 1}, {0.1f, 0.88f}, {0.3f, 1.18f}, {0.5f, 1}})}}};
}

SkeletonData Seahorse() {
    return {.bones = {{.name = "body", .sprite = FigurePart("seahorse_awake")}},
            .animations = {{"jellybear_shu", SeahorseWakes(0)}, {"jellybear_heng", SeahorseWakes(90)}}};
}

void BuildSeahorse(SceneObject& root) {
    AddSkeleton(root, Seahorse, Configure::orderItem);
}

/// Both fins beat together; the left one is the right one mirrored.
Clip WithFins(Track body, float length, int beats) {
    // One curve serves both sides because AddFin mirrors the joint above the left fin. Four beats
    // in 2 s make a beat of 0.5 s when hovering; in 0.6 s they make one of 0.15 s when climbing.
    const Curve beat = Wave({.amplitude = 22, .length = length, .cycles = beats});
    return {{std::move(body),
             {.target = "Body/Left/Fin", .angle = beat},
             {.target = "Body/Right/Fin", .angle = beat}}};
}

Clip PufferHovers() {
    constexpr float kLength = 2;
    Clip clip =
        WithFins({.target = "Body",
                  .y = Wave({.amplitude = 0.025f, .length = kLength}),
                  .scale = Wave({.center = 1, .amplitude = 0.03f, .length = kLength, .phase = 0.25f})},
                 kLength, 4);
    clip.loop = true;
    return clip;
}

/// It gulps and puffs up, which is what lifts it.
Clip PufferClimbs() {
    constexpr float kLength = 0.6f;
    // Every scale curve is back at 1 by kLength, so the body has its plain shape when the state
    // passes to "Idle".
    return WithFins({.target = "Body",
                     .scaleX = Smooth({{0, 1}, {0.08f, 1.1f}, {0.25f, 1.22f}, {0.45f, 0.95f}, {kLength, 1}}),
                     .scaleY = Smooth({{0, 1}, {0.08f, 0.82f}, {0.25f, 1.3f}, {0.45f, 0.92f}, {kLength, 1}})},
                    kLength, 4);
}

void AddFin(SceneObject& body, std::string name, float side) {
    SceneObject& joint = body.AddChild(std::move(name));
    // `side` is -1 or 1. It places the joint and, as its x scale, flips the fin below it.
    joint.SetLocalPosition({0.4f * side, -0.08f, 0});
    joint.SetLocalScale({side, 1, 1});
    joint.AddChild("Fin").Add<SpriteRenderer>(FigurePart("puffer_fin"), Configure::orderItem);
}

void BuildPuffer(SceneObject& root) {
    SceneObject& body = root.AddChild("Body");
    AddFin(body, "Left", -1);
    AddFin(body, "Right", 1);
    body.AddChild("Face").Add<SpriteRenderer>(FigurePart("puffer"), Configure::orderItem);

    Animator& animator = root.Add<Animator>();
    animator.AddState({.name = "Idle", .clip = PufferHovers, .fade = 0.1f});
    // This clip is not set to loop; `next` leads back to hovering.
    animator.AddState({.name = "Jump", .clip = PufferClimbs, .next = "Idle"});
    animator.autoPlay = "Idle";
}

}  // namespace

void AddCreatureSkeletons(Catalog& catalog) {
    catalog.AddTemplate(Configure::SpineJellyBear, BuildSeahorse);
    catalog.AddTemplate(Configure::AnimMonster, BuildPuffer);
}

}  // namespace Korvane::Vardelle

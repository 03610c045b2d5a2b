/*
 * Registers the hammer and bomb animations and the burst for a hammer's hit. Each animation is a
 * root with emitters and a ClipPlayer, whose clip moves a named child that holds the icon. The
 * clip finds that child by name, so "Grip" and "Bomb" must match the tracks' targets. Emitters and
 * clips share the time constants, which keeps the particles in step with the motion.
 */
#include "content/effects/effects.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle::Fx {
namespace {

// The board acts at these times.
constexpr float kStrikeTime = 0.65f;
constexpr float kBurstTime = 1;

// The bomb stops falling here and the streaks start to gather, which leaves them 0.6 s until the
// burst.
constexpr float kLandingTime = 0.4f;
/// How far the hammer leans to the right in its icon.
constexpr float kIconLean = 38;

// The icon is a child of the animated object, so its own scale and offset survive whatever the
// clip does to the parent. Order 21 puts it above the emitters, which sit at 20 or 19.
SceneObject& AddIcon(SceneObject& parent, std::string_view sprite, float scale) {
    SceneObject& icon = parent.AddChild("Icon");
    icon.SetLocalScale(scale);
    icon.Add<SpriteRenderer>(sprite, kEffectOrder + 1);
    return icon;
}

/// Marks the cell that the hammer is about to hit.
Emitter Sights() {
    // The spin is 90 degrees over the particle's whole life, so the sights finish a quarter turn
    // just as the hammer strikes.
    return {.sprite = Picture("sights"),
            .burst = 1,
            .life = kStrikeTime,
            .size = 1.5f,
            .spin = 90 / kStrikeTime,
            .colors = {kGold},
            .sizeOverLife = {{0, 1.5f}, {0.4f, 1, Ease::OutCubic}},
            .alphaOverLife = {{0, 0}, {0.25f, 1}}};
}

// Angles are counted from the upright hammer. It leans back to -25, then swings to 90 at the
// strike, where the handle lies flat and the head points left, towards the origin.
Clip Swing() {
    return {.tracks = {{.target = "Grip",
                        .y = {{0.15f, 0}, {0.52f, 0.5f, Ease::OutQuad}, {kStrikeTime, 0, Ease::InCubic}},
                        .angle = {{0, 45},
                                  {0.15f, 40},
                                  {0.52f, -25, Ease::OutQuad},
                                  {kStrikeTime, 90, Ease::InCubic},
                                  {0.72f, 88},
                                  {0.95f, 50, Ease::OutQuad}},
                        .scale = {{0, 0}, {0.2f, 1, Ease::OutBack}, {0.9f, 1}, {1.12f, 0, Ease::InBack}}}}};
}

/// It turns about the end of its handle, which is placed so that the head comes down on the origin.
void BuildHammer(SceneObject& root) {
    Emit(root, {Sights()});
    SceneObject& grip = root.AddChild("Grip");
    grip.SetLocalPosition({1.55f, 0.85f, 0});
    // Matches the clip's first scale key, so the hammer can't show at full size before the clip
    // has been applied.
    grip.SetLocalScale(0);
    SceneObject& icon = AddIcon(grip, "UI/icon_hammer", 2.6f);
    icon.SetLocalPosition({0, 1.2f, 0});
    // Turns the icon against its lean, so that the hammer stands straight up from the grip and the
    // clip's angles hold.
    icon.SetLocalRotation(glm::angleAxis(glm::radians(kIconLean), Vec3{0, 0, 1}));
    root.Add<ClipPlayer>().AddClip("Swing", Swing).autoPlay = "Swing";
}

// Lands with a bounce, rocks ever faster, then swells to 1.6 and drops to nothing in the last
// hundredth of a second, so it's gone at the burst.
Clip DropAndSwell() {
    return {.tracks = {{.target = "Bomb",
                        .y = {{0, 3}, {kLandingTime, 0, Ease::OutBounce}},
                        .angle = Smooth({{0, -60},
                                         {kLandingTime, 0},
                                         {0.55f, 8},
                                         {0.68f, -10},
                                         {0.79f, 12},
                                         {0.88f, -12},
                                         {kBurstTime, 6}}),
                        .scale = {{0, 0},
                                  {0.12f, 1},
                                  {0.5f, 1},
                                  {0.6f, 1.2f, Ease::OutQuad},
                                  {0.72f, 1.05f},
                                  {kBurstTime - 0.01f, 1.6f, Ease::InQuad},
                                  {kBurstTime, 0}}}}};
}

void BuildBomb(SceneObject& root) {
    // Inflow stops giving birth 0.3 s before its end: here the streaks start from 0.4 to 0.7 s,
    // and the last arrive at 1 s.
    Emit(root, {Flash(3, kGold, 1.2f * kBurstTime), Ring(3.6f * kCell, kGold, kBurstTime),
                After(kLandingTime, Inflow(30, 2.2f, kBurstTime - kLandingTime, {kGold}))});
    SceneObject& bomb = root.AddChild("Bomb");
    bomb.SetLocalScale(0);
    AddIcon(bomb, "UI/icon_bomb", 1.8f).SetLocalPosition({0.11f, 0.14f, 0});

    // The count of 0 is a placeholder, as Endless replaces the burst with 40 sparks a second. The
    // fuse is emitted on the bomb, not the root, so that it moves with it, and at order 22 to show
    // over the icon.
    Emitter fuse = Endless(40, Sparks(0, 0.7f, {kGold, kCream}));
    fuse.offset = {0.65f, 0.7f};
    fuse.size = {0.14f, 0.22f};
    Emit(bomb, {fuse}, kEffectOrder + 2);
    root.Add<ClipPlayer>().AddClip("Drop", DropAndSwell).autoPlay = "Drop";
}

}  // namespace

void AddBoosterAnimations(Catalog& catalog) {
    catalog.AddTemplate(Configure::AnimMagicHammer, BuildHammer);
    AddEffect(catalog, Configure::effect_chuizi_daji,
              {Flash(3, kGold), Pop(2.4f, kCream), Ring(3.2f, kWhite), Sparks(10, 2, {kWhite}),
               Stars(7, 1.9f, {kGold})});
    catalog.AddTemplate(Configure::AnimMagicBomb, BuildBomb);
}

}  // namespace Korvane::Vardelle::Fx

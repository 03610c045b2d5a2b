/*
 * Fills the catalog with the effects of the rainbow piece: its idle glitter, its beams, the hits
 * on other pieces and the meeting of two rainbows. Most are lists of emitters, but the meeting is
 * a small tree of objects moved by a clip. BuildTwoRainbows makes that tree, AddDancer hangs a
 * rainbow on either side of it, and Dance moves them by object name. Clip and emitters run on the
 * same clock from kMeetTime to kBurstTime, so both must change together.
 */
#include "content/effects/effects.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle::Fx {
namespace {

/// Just over a piece, and under what lies on it.
constexpr int kGlitterOrder = 4;

// Two rainbows circle each other until they meet, and burst as the board's wave sets out.
constexpr float kMeetTime = 2.8f;
// The half second after the meeting is for the joined rainbow to swell and shrink before the
// burst.
constexpr float kBurstTime = 3.3f;

Clip Dance() {
    // The values are added to the resting place, kCell / 2 along the arm. Ending at -kCell / 2
    // therefore brings both rainbows to the centre of the orbit.
    const Curve distance{
        {0, 0}, {0.7f, 1.9f, Ease::OutCubic}, {1.7f, 1.6f}, {kMeetTime, -kCell / 2, Ease::InQuad}};
    // Size holds at 1.7 until just before the meeting, doubles to 3.4 at 3.0 seconds, shrinks to
    // 0.8 by 3.28 and is gone at 3.3, when the flash takes over.
    const Curve size{{0, 1},
                     {0.5f, 1.7f, Ease::OutBack},
                     {kMeetTime - 0.1f, 1.7f},
                     {kMeetTime + 0.2f, 3.4f, Ease::OutBack},
                     {kBurstTime - 0.02f, 0.8f, Ease::InCubic},
                     {kBurstTime, 0}};
    // Five full turns, slow at first and fastest at the burst. The targets are paths from the
    // root, so they must match the names given in BuildTwoRainbows and AddDancer.
    return {.tracks = {{.target = "Orbit", .angle = {{0, 0}, {kBurstTime, 1800, Ease::InQuad}}},
                       {.target = "Orbit/First/Rainbow", .x = distance, .scale = size},
                       {.target = "Orbit/Second/Rainbow", .x = distance, .scale = size}}};
}

// Turning the arm, not the rainbow, lets one distance curve serve both dancers: at 0 and 180
// degrees the same x leads to opposite sides.
void AddDancer(SceneObject& orbit, std::string name, float angle) {
    SceneObject& arm = orbit.AddChild(std::move(name));
    arm.SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3{0, 0, 1}));
    SceneObject& rainbow = arm.AddChild("Rainbow");
    rainbow.SetLocalPosition({kCell / 2, 0, 0});
    rainbow.Add<SpriteRenderer>("Textures/symbol/same", kEffectOrder + 1);

    Emitter trail = Trail("star", 70, 0.6f, 0.5f, Spectrum());
    // The trail gives out stars for 2.8 seconds and stops when the two meet, so none come from the
    // joined rainbow.
    trail.loop = false;
    trail.duration = kMeetTime;
    trail.radius = {0, 0.35f};
    trail.spin = {-200, 200};
    Emit(rainbow, {trail});
}

void BuildTwoRainbows(SceneObject& root) {
    // Rays start at 0.4 and the inflow at 0.9, and their lengths are cut so that both end at 3.3,
    // the moment of the burst.
    Emit(root, {Ring(4, kWhite), After(0.4f, Rays(10, kAqua.WithAlpha(0.7f), kBurstTime - 0.2f)),
                After(0.9f, Inflow(45, 5, kBurstTime - 0.9f, Spectrum())),
                After(kMeetTime, Flash(6, kCream, 0.45f)), After(kMeetTime, Ring(6, kWhite)),
                After(kBurstTime, Flash(10, kWhite, 0.4f)), After(kBurstTime, Pop(7)),
                After(kBurstTime, Wavefront(Spectrum())), After(kBurstTime, WaveCrest(kWhite)),
                After(kBurstTime, Stars(30, 6, Spectrum()))});

    SceneObject& orbit = root.AddChild("Orbit");
    AddDancer(orbit, "First", 0);
    AddDancer(orbit, "Second", 180);
    root.Add<ClipPlayer>().AddClip("Dance", Dance).autoPlay = "Dance";
}

/// Behind a rainbow while it sends out its beams.
Effect Radiance() {
    Emitter rays = Halo("rays", 4.2f, kCream, 0.6f, 60);
    rays.additive = true;
    // Twinkles gets a count of 0, so what appears comes from Endless and not from an opening
    // burst.
    return {rays, Endless(2.5f, Ring(3, kAqua, 0.5f)), Endless(22, Twinkles(0, 1.9f, Spectrum()))};
}

}  // namespace

void AddRainbowEffects(Catalog& catalog) {
    using namespace Configure;
    // Built as a template so that Emit can be given kGlitterOrder, which keeps the glitter beneath
    // whatever covers the piece.
    catalog.AddTemplate(effect_same_daiji, [](SceneObject& root) {
        Emit(root, {Endless(3, Over({0.8f, 0.8f}, Twinkles(0, 0.15f, {kWhite, kCream})))}, kGlitterOrder);
    });
    AddEffect(catalog, effect_same_fashe, Radiance());
    // It stays on a piece from the beam's arrival until the piece goes.
    AddEffect(catalog, effect_same_shouji_normal,
              {Pop(1.3f), Halo("ring", 1.45f, kCream, 0.4f), Endless(5, Twinkles(0, 0.8f, Spectrum()))});
    AddHeavyEffect(catalog, effect_same_shouji_end,
                   {Flash(4.5f, kWhite), Pop(2.4f), Ring(5, kPink, 0.5f), Ring(3.8f, kGold, 0.5f),
                    Ring(2.6f, kAqua, 0.5f), Stars(16, 3, Spectrum())});
    catalog.AddTemplate(effect_same_tow, BuildTwoRainbows);

    // A piece turns into a rainbow.
    AddEffect(catalog, effect_energy_trigger,
              {Rays(4, kCream, 0.6f), Pop(2), Ring(3, kAqua), Twinkles(12, 1.9f, Spectrum())});
}

}  // namespace Korvane::Vardelle::Fx

// The effects that the board steers: a rainbow's beam, and two specials mixing into a cross.

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "fx/beams/effect_mix.h"
#include "fx/beams/rainbow_line.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle::Fx {
namespace {

/// The two specials draw apart, meet, and strain against each other until the cross goes off.
constexpr float kApartTime = 0.25f;
// The flashes also wait for this moment, so moving it shifts both the pictures and the light.
constexpr float kMeetTime = 0.45f;
constexpr float kGoOffTime = 0.9f;

/// By `EffectMix::Slot`.
struct Side {
    const char* name;
    Vec2 direction;
};
// BuildMix indexes this table by slot, so the order must follow the enum and there must be an
// entry for each slot below `kSlotCount`.
constexpr Side kSides[] = {{"Left", {-1, 0}}, {"Top", {0, 1}}, {"Right", {1, 0}}, {"Bottom", {0, -1}}};

// Each line gets its own RainbowLine, so the sparks on the root and the ribbon on the child are
// driven separately.
LineRenderer& AddBeam(SceneObject& object, std::string_view picture, int order) {
    object.Add<RainbowLine>();
    LineRenderer& line = object.Add<LineRenderer>();
    line.sprite = Load<Sprite>(Picture(picture));
    line.sortingOrder = order;
    return line;
}

/// A string of sparks along a ribbon in one of the rainbow's colours.
void BuildRainbowBeam(SceneObject& root) {
    LineRenderer& sparks = AddBeam(root, "spark", kEffectOrder);
    sparks.first = {.width = 0.2f};
    sparks.last = {.width = 0.12f};
    sparks.tileLength = 1.6f;

    const Colors spectrum = Spectrum();
    const Color color = LookRandom().Pick(spectrum);
    // One order lower, so the sparks run on top of the ribbon. Both ends share the one picked
    // colour, and only the width tapers.
    LineRenderer& ribbon = AddBeam(root.AddChild("001"), "beam", kEffectOrder - 1);
    ribbon.first = {.width = 0.5f, .color = color};
    ribbon.last = {.width = 0.26f, .color = color};
}

// Offsets from the picture's own slot. For the right side, x goes 0, 0.5, -0.4, back to -0.25 and
// then to -0.64, half a cell, which cancels the slot's offset and ends at the centre. The left
// side mirrors this. The axis where the direction is 0 stays at 0 throughout.
Clip MixFrom(Vec2 direction) {
    const auto approach = [](float outward) -> Curve {
        return {{0, 0},
                {kApartTime, 0.5f * outward, Ease::OutCubic},
                {kMeetTime, -0.4f * outward, Ease::InCubic},
                {kMeetTime + 0.12f, -0.25f * outward, Ease::OutQuad},
                {kGoOffTime, -kCell / 2 * outward, Ease::InQuad}};
    };
    // The picture is largest 0.1 s before the cross goes off, then shrinks to nothing by
    // `EffectMix::kSeconds`, which must stay later than that key.
    return {.tracks = {{.target = "Sprite",
                        .x = approach(direction.x),
                        .y = approach(direction.y),
                        .scale = {{0, 1},
                                  {kApartTime, 1.35f, Ease::OutBack},
                                  {kMeetTime, 1.2f},
                                  {kGoOffTime - 0.1f, 1.6f, Ease::InOutSine},
                                  {EffectMix::kSeconds, 0, Ease::InCubic}}}}};
}

// The sprite is left empty here, since the pictures are in the `mixDatas` that BuildMix fills. All
// four clips are added and none is set to play by itself; their names are the ones BuildMix puts
// in `mixAnimations`.
void BuildMixPicture(SceneObject& root) {
    root.AddChild("Sprite").Add<SpriteRenderer>().sortingOrder = kEffectOrder + 1;
    ClipPlayer& player = root.Add<ClipPlayer>();
    for (const Side& side : kSides) player.AddClip(side.name, MixFrom(side.direction));
}

SceneObject& AddMixFlash(SceneObject& root, std::string name, float angle) {
    SceneObject& flash = root.AddChild(std::move(name));
    flash.SetLocalRotation(RotationZ(angle));
    // Stays off until it's needed, since only an active flash should play.
    flash.SetActive(false);
    // The beam alone covers the approach, and the burst waits for the meeting. The inflow starts
    // at 0.35 s and lasts 0.55 s, so its last streaks arrive at 0.9 s, when the cross goes off.
    Emit(flash, {Beam(4.5f, 1.4f, kAqua, kMeetTime), After(kMeetTime, Flash(4.5f, kCream, 0.5f)),
                 After(kMeetTime, Ring(4, kWhite)), After(kMeetTime, Sparks(12, 2.2f, {kGold, kWhite})),
                 After(kMeetTime, Rays(5, kGold, EffectMix::kSeconds - kMeetTime)),
                 After(kMeetTime - 0.1f, Inflow(50, 2.6f, 0.55f, {kCream, kAqua}))});
    return flash;
}

void BuildMix(SceneObject& root) {
    EffectMix& mix = root.Add<EffectMix>();
    mix.mixPrefab = {BuildMixPicture};
    // Colours count from 1 but the picture files count from 0, so colour 1 loads
    // "Textures/symbol/col0".
    for (int color = 1; color <= kColorCount; ++color) {
        const auto picture = [color](std::string_view family) {
            return Load<Sprite>(fmt::format("Textures/symbol/{}{}", family, color - 1));
        };
        mix.mixDatas.push_back({ColumnBreakerOf(color), picture("col")});
        mix.mixDatas.push_back({RowBreakerOf(color), picture("row")});
        mix.mixDatas.push_back({BombBreakerOf(color), picture("bomb")});
    }

    for (int slot = 0; slot < EffectMix::kSlotCount; ++slot) {
        mix.positions[slot] = root.AddChild(kSides[slot].name);
        // Half a cell out from the centre, 0.64 units, so opposite slots are one cell apart.
        // MixFrom's last key depends on this distance.
        mix.positions[slot]->SetLocalPosition({kSides[slot].direction * kCell / 2.0f, 0});
        mix.mixAnimations[slot] = kSides[slot].name;
    }
    // A Beam stands upright, so the vertical flash needs no turn and the horizontal one is turned
    // by 90 degrees.
    mix.fxFlashV = AddMixFlash(root, "FlashV", 0);
    mix.fxFlashH = AddMixFlash(root, "FlashH", 90);
}

}  // namespace

void AddComboEffects(Catalog& catalog) {
    catalog.AddTemplate(Configure::Effect_RainbowLine, BuildRainbowBeam);
    catalog.AddTemplate(Configure::effect_mixcombine, BuildMix);
}

}  // namespace Korvane::Vardelle::Fx

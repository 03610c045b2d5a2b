/*
 * Fills the catalog with the effects for obstacles that break, lose a layer or blow up.
 * AddObstacleEffects is the way in and calls one method for each family, and these build paths
 * with Numbered where an obstacle has several stages. The end of a keg or a pearl comes in two
 * parts: a swelling picture that lasts for a fixed time, and BlockBlast, which both share. The two
 * times at the top set the length of the first part.
 */
#include "content/effects/effects.h"
#include "shell/config/paths/effect_paths.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle::Fx {
namespace {

using namespace Configure;

// Bounds both the layers of a stone and the gems of a vault, so a change here alters the paths
// registered for both.
constexpr int kMostLayers = 5;

constexpr Color kSand = Color::Hex(0xf5d394);
constexpr Color kOchre = Color::Hex(0xdfa75c);
constexpr Color kBasalt = Color::Hex(0x959cba);
constexpr Color kInk = Color::Hex(0x241a52);
constexpr Color kInkSheen = Color::Hex(0x8f7cff);
constexpr Color kWood = Color::Hex(0xd9934a);
constexpr Color kHusk = Color::Hex(0xa5683a);
constexpr Color kLeaf = Color::Hex(0x7fdc4a);
constexpr Color kSteel = Color::Hex(0xc9d6e8);
constexpr Color kWine = Color::Hex(0xc9386e);

// How long after a block's end its wave sets out.
constexpr float kKegFuseSeconds = 1;
// Shorter than the keg's fuse. Swelling, rays and inflow all take their length from it, so they
// stay in step when it changes.
constexpr float kPearlGlowSeconds = 0.75f;

/// A stone's last layer breaks into more and larger pieces than those before it.
void AddStones(Catalog& catalog) {
    for (int layer = 1; layer <= kMostLayers; ++layer) {
        // Layers count down to 1, so the last one to break has the lowest number. It gets 7 puffs
        // and 9 rocks, where layers 2 to 5 get 3 puffs and 5 rocks.
        const bool last = layer == 1;
        const int count = last ? 9 : 5;
        const float size = last ? 0.68f : 0.5f;
        AddEffect(catalog, Numbered(FX_Explosion_StonePrefix, layer),
                  {Puffs(count - 2, last ? 0.8f : 0.5f, {kSand.WithAlpha(0.8f)}),
                   Debris("rock", count, size, {kSand, kOchre})});
        AddEffect(catalog, Numbered(FX_Explosion_HardStonePrefix, layer),
                  {Flash(2, kAqua), Debris("rock", count, size, {kBasalt}), Debris("shard", 4, 0.4f, {kAqua}),
                   Sparks(6, 1.3f, {kWhite, kAqua})});
    }
    AddEffect(catalog, FX_Explosion_StoneOil,
              {Puffs(6, 0.9f, {kInk}), Debris("rock", 7, 0.55f, {kOchre, kInkSheen}),
               Splash("drop", 7, 0.4f, {kInkSheen})});
}

void AddSeaLife(Catalog& catalog) {
    AddEffect(catalog, Numbered(FX_Explosion_MoveStonePrefix, 1),
              {Pop(1.4f), Splash("drop", 8, 0.36f, {kWhite}), Debris("shell", 5, 0.75f, {kHusk})});
    AddEffect(catalog, Numbered(FX_Explosion_MoveStonePrefix, 2),
              {Debris("leaf", 5, 0.6f, {kLeaf}), Debris("splinter", 4, 0.32f, {kHusk})});
    AddEffect(catalog, FX_Explosion_ChocolatePrefix,
              {Puffs(5, 0.6f, {kWine.WithAlpha(0.8f)}), Splash("spine", 12, 0.6f, {kWine, kPink})});
    // The number in the path is the place of the colour in kPieceLights and starts at 0, unlike
    // the stones, which start at 1. Reordering the colours would give the eggs the wrong light.
    for (int index = 0; const Color color : kPieceLights) {
        AddEffect(catalog, Numbered(effect_egg_f, index++),
                  {Flash(2.4f, color), Debris("shell", 6, 0.68f, {kCream, kWhite}), Stars(6, 1.3f, {color})});
    }
}

void AddLayers(Catalog& catalog) {
    for (int chains = 1; chains <= 2; ++chains) {
        // With one chain left 7 links fly, with two just 5, so the final break looks the richest.
        AddEffect(
            catalog, Numbered(FX_Explosion_LockPrefix, chains),
            {Pop(1), Sparks(7, 1.2f, {kGold, kWhite}), Debris("link", chains == 1 ? 7 : 5, 0.48f, {kSteel})});
    }
    AddHeavyEffect(catalog, FX_Explosion_JellyPrefix_1, {Debris("shard", 7, 0.55f, {kAqua, kFoam})});
    AddHeavyEffect(catalog, FX_Explosion_JellyPrefix_2, {Debris("shard", 4, 0.45f, {kWhite, kFoam})});
    AddEffect(catalog, FX_Explosion_OilePrefix,
              {Puffs(6, 0.8f, {kInk}), Splash("drop", 9, 0.44f, {kInkSheen})});
    AddEffect(catalog, FX_Explosion_MoveOilPrefix,
              {Ring(2.1f, kWhite, 0.25f), Splash("drop", 8, 0.28f, {kFoam, kPink}), Bubbles(7, 1)});
}

/// The block's treasure stays in view, swelling, until its wave sets out.
Emitter Swelling(std::string_view sprite, float seconds) {
    // One particle carries the whole picture. It starts 2 cells wide, jumps to 2.4 at 15% of its
    // life, creeps to 2.6 at 75% and ends at 3.4. The curve runs on the share of life, so the same
    // shape fits the keg's 1 second and the pearl's 0.75.
    return {.sprite = std::string{sprite},
            .burst = 1,
            .life = seconds,
            .sway = 0.04f,
            .swayRate = 14,
            .size = 2 * kCell,
            .sizeOverLife = {{0, 1}, {0.15f, 1.2f, Ease::OutBack}, {0.75f, 1.3f}, {1, 1.7f, Ease::InQuad}}};
}

void AddKeg(Catalog& catalog) {
    AddEffect(catalog, effect_box_1,
              {Puffs(3, 0.4f, {kSand.WithAlpha(0.7f)}), Debris("splinter", 6, 0.6f, {kWood})});
    AddEffect(catalog, effect_box_2, {Pop(1.3f, kCream), Debris("splinter", 6, 0.85f, {kWood, kHusk}, 1.4f)});
    AddEffect(catalog, effect_box_end,
              {Puffs(8, 1.6f, {kSand.WithAlpha(0.7f)}),
               Over({kCell, kCell}, Debris("splinter", 12, 1.1f, {kWood, kHusk}, 1.8f))});
    // The rays last 1.2 times the fuse, so they still shine for 0.2 seconds after the keg's
    // picture has gone and cover the change to the blast.
    AddEffect(catalog, effect_box_end_bomb,
              {Rays(6, kFlame, 1.2f * kKegFuseSeconds), Swelling("Textures/symbol/keg", kKegFuseSeconds),
               Inflow(40, 3.2f, kKegFuseSeconds, {kGold, kFlame})});
}

void AddVault(Catalog& catalog) {
    for (int gem = 1; gem <= kMostLayers; ++gem) {
        // The effect is built afresh for each gem, so the extra shells added for gem 1 don't leak
        // into the others, and it can be moved into the catalog.
        Effect chip{Pop(0.8f), Debris("shard", 5, 0.34f, {kPink, kAqua}, 0.8f), Twinkles(3, 0.7f, {kWhite})};
        // With its last gem the leaf itself goes.
        if (gem == 1) chip.push_back(Debris("shell", 6, 0.7f, {kGold}, 1.3f));
        AddEffect(catalog, Numbered(effect_LockBoxPrefix, gem), std::move(chip));
    }
    AddEffect(catalog, effect_lockbox_end,
              {Rays(6, kFoam, 1.2f * kPearlGlowSeconds), Swelling("Textures/symbol/pearl", kPearlGlowSeconds),
               Inflow(40, 3.2f, kPearlGlowSeconds, {kWhite, kPink})});
}

/// It starts the wave of a keg or a pearl.
Effect BlockBlast() {
    // Everything starts at once but the bubbles, which wait 0.15 seconds so that the flash doesn't
    // drown them.
    return {
        Flash(9, kGold, 0.4f), Puffs(10, 2.6f, {kCream, kGold}), Pop(5), Wavefront({kGold, kCream, kFlame}),
        WaveCrest(kCream),     After(0.15f, Bubbles(20, 4.5f))};
}

}  // namespace

void AddObstacleEffects(Catalog& catalog) {
    AddStones(catalog);
    AddSeaLife(catalog);
    AddLayers(catalog);
    AddKeg(catalog);
    AddVault(catalog);
    AddHeavyEffect(catalog, effect_box_bomb, BlockBlast());
}

}  // namespace Korvane::Vardelle::Fx

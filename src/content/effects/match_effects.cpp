/*
 * Fills the catalog with the effects for clearing, joining and collecting pieces. AddMatchEffects
 * lists the emitters for clearing and collecting in place, while the three joining effects come
 * from Gathering and differ just in their arms.
 */
#include "content/effects/effects.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle::Fx {
namespace {

// Directions are in degrees and turn counterclockwise from the right.
constexpr float kRight = 0, kUp = 90, kLeft = 180;
constexpr float kGatherSeconds = 0.2f;

/// Light runs in along each arm of a match and flares where the special is born.
Effect Gathering(std::initializer_list<float> arms) {
    Effect effect;
    for (const float direction : arms) {
        // The speed is negative, so a comet starts 1.6 cells out along its arm and flies back
        // towards the centre. At 1.4 cells in 0.2 seconds it ends 0.2 cells short of the middle.
        effect.push_back({.sprite = Picture("comet"),
                          .burst = 1,
                          .radius = 1.6f * kCell,
                          .direction = direction,
                          .life = kGatherSeconds,
                          .speed = -1.4f * kCell / kGatherSeconds,
                          .size = 2.8f,
                          .alignToMotion = true,
                          .colors = {kCream},
                          .widthOverLife = {{0.4f, 1}, {1, 0.4f}},
                          .alphaOverLife = {{0, 0.5f}, {0.2f, 1}}});
    }
    for (const Emitter& flare :
         {Flash(2.6f, kGold, 0.35f), Ring(2.6f, kCream), Twinkles(7, 1.4f, {kWhite, kGold})}) {
        // The flare waits 0.16 of the 0.2 seconds, so it opens while the comets are still arriving
        // and hides their end.
        effect.push_back(After(0.8f * kGatherSeconds, flare));
    }
    return effect;
}

}  // namespace

void AddMatchEffects(Catalog& catalog) {
    using namespace Configure;
    // These two are tinted with the colour of the piece.
    AddHeavyEffect(
        catalog, effect_xiaochu,
        {Flash(1.8f, kWhite, 0.22f), Ring(1.6f, kWhite, 0.3f), Debris("shard", 5, 0.42f, {kWhite}, 0.8f),
         Twinkles(3, 0.9f, {kWhite}), Bubbles(2, 0.7f)});
    AddHeavyEffect(catalog, effect_daoju_xiaochu, {Pop(1.6f), Sparks(5, 1.2f, {kWhite}), Bubbles(2, 0.7f)});

    AddEffect(catalog, effect_synthetise, Gathering({kLeft, kRight}));
    // The arms must point at the cells of the shape: an L has one arm to the side and one upwards.
    AddEffect(catalog, effect_synthetise_L, Gathering({kRight, kUp}));
    AddEffect(catalog, effect_synthetise_T, Gathering({kLeft, kRight, kUp}));

    AddEffect(catalog, effect_collect,
              {Rays(3, kGold, 0.6f), Ring(2.2f, kGold), Stars(8, 1.6f, {kGold, kCream}), Bubbles(4, 0.8f)});
}

}  // namespace Korvane::Vardelle::Fx

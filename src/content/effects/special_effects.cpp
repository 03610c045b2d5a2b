/*
 * Fills the catalog with the effects of special pieces: line blasts, bombs, mines and jellyfish.
 * AddSpecialEffects pairs each path with a method that returns a list of emitters, and LineBlast
 * runs once for every colour in kPieceLights. CometPair is the shared part, used by the line blast
 * and the jellyfish. Blasts and launch are added as heavy effects, the fuse and the jellyfish glow
 * as ordinary ones.
 */
#include "content/effects/effects.h"
#include "shell/config/paths/effect_paths.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle::Fx {
namespace {

/// From any cell a beam reaches the far edge of the board.
constexpr float kBeamLength = 19 * kCell;
constexpr Color kSmoke = Color::Hex(0x4a4560);

/// A comet to either side, along a direction and against it.
Emitter CometPair(float direction, float speed, float size, Color color) {
    // The two comets are spread evenly over a full turn that starts 90 degrees early, so each
    // lands in the middle of its half. For direction 90 the range is 0 to 360 and they fly at 90
    // and 270.
    return {.sprite = Picture("comet"),
            .burst = 2,
            .direction = {direction - 90, direction + 270},
            .even = true,
            .life = 0.28f,
            .speed = speed,
            .size = size,
            .alignToMotion = true,
            .colors = {color},
            .widthOverLife = {{0, 0.4f}, {0.3f, 1}},
            .alphaOverLife = {{0.6f, 1}, {1, 0}}};
}

/// It runs along a column.
Effect LineBlast(Color color) {
    // A wide coloured beam lies under a thin white one. The white core fades first, at 0.38
    // seconds against 0.45, so the colour is the last thing seen.
    return {Flash(3, color),
            Beam(kBeamLength, 2, color.WithAlpha(0.9f), 0.45f),
            Beam(kBeamLength, 0.65f, kWhite, 0.38f),
            CometPair(90, 40, 3.2f, kWhite),
            Ring(2.6f, color),
            After(0.12f, Over({0.4f, 9 * kCell}, Twinkles(14, 0.6f, {kWhite, color})))};
}

Effect BombBlast() {
    return {Flash(5.5f, kFlame, 0.35f),
            Puffs(9, 1.9f, {kFlame, kGold}),
            Puffs(5, 0.9f, {kCream, kGold}),
            Pop(4.8f, kCream),
            Ring(5.6f, kCream, 0.4f),
            Sparks(14, 3.4f, {kGold, kWhite}),
            Debris("shard", 8, 0.55f, {kFlame, kGold}, 1.9f),
            After(0.12f, Bubbles(10, 2.2f))};
}

/// Darker than a bomb that the player sets off: this one loses the level.
Effect MineBlast() {
    // The red is the first of the piece colours, so changing the order of kPieceLights changes the
    // mine too.
    const Color red = kPieceLights[0];
    return {Flash(6, red, 0.5f),
            After(0.08f, Puffs(10, 2.2f, {kSmoke})),
            Puffs(7, 1.2f, {red, kFlame}),
            Pop(4.6f, kGold),
            Ring(6.5f, red, 0.5f),
            Debris("shell", 9, 0.6f, {kSmoke, Color::Hex(0x8b93a8)}, 2),
            Sparks(12, 3.6f, {kFlame, kGold})};
}

Effect JellyfishLaunch() {
    // Two pairs at right angles give four comets: right, left, up and down. At 5.5 units a second
    // for 0.28 seconds they go about 1.5 units.
    return {Flash(3, kPink), Ring(3.4f, kPink), CometPair(0, 5.5f, 1.6f, kWhite),
            CometPair(90, 5.5f, 1.6f, kWhite), Bubbles(10, 1.6f)};
}

Effect FuseSparks() {
    Emitter sparks = Endless(16, Sparks(0, 0.45f, {kGold, kCream}));
    // Replaces the size that Sparks chose, as a fuse needs finer specks than a blast.
    sparks.size = {0.1f, 0.17f};
    return {sparks};
}

}  // namespace

void AddSpecialEffects(Catalog& catalog) {
    using namespace Configure;
    // Paths are numbered from 0 in the order of kPieceLights, so that order has to agree with the
    // colour numbers used to look them up.
    for (int index = 0; const Color color : kPieceLights) {
        AddHeavyEffect(catalog, Numbered(effect_shuxiao1, index++), LineBlast(color));
    }

    AddHeavyEffect(catalog, effect_bomb_explode9, BombBlast());
    AddEffect(catalog, effect_bomb_daiji, FuseSparks());
    AddHeavyEffect(catalog, effect_shijianboom, MineBlast());

    AddHeavyEffect(catalog, Configure::effect_szx_bomb, JellyfishLaunch());
    AddEffect(catalog, effect_jellyfish_glow,
              {Flash(2.6f, kPink), Pop(1.6f), Ring(2.4f, kPink), Sparks(8, 1.5f, {kPink, kWhite}),
               Bubbles(5, 0.9f)});
}

}  // namespace Korvane::Vardelle::Fx

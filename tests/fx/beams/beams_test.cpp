/*
 * Checks a beam that travels to an end point and calls back on arrival, and an effect that plays
 * on a pair of neighbouring cells and then hides. Both are instantiated from configured paths,
 * started, and observed while the test game runs simulated time. A beam gets its end point and
 * callbacks before StartMove.
 */
#include "engine/anim/clips/clip_player.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scene.h"
#include "fx/beams/effect_mix.h"
#include "fx/beams/rainbow_line.h"
#include "shell/config/paths/effect_paths.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

RainbowLine& MakeBeam(float length) {
    RainbowLine& beam = *Instantiate(Configure::Effect_RainbowLine)->Get<RainbowLine>();
    beam.endPos = {length, 0, 0};
    return beam;
}

TEST(RainbowLine, ArrivesOnceAtAnyDistance) {
    TestGame game;
    // Covers many distances from 0, where start and end coincide, up to 15 units. All share the
    // same time limit, so the travel time must not grow with the length.
    for (float length = 0; length < 15; length += 0.07f) {
        std::vector<int> calls;
        RainbowLine& beam = MakeBeam(length);
        beam.OnComplete([&calls] { calls.push_back(1); });
        beam.OnComplete([&calls] { calls.push_back(2); });
        beam.StartMove(0);
        game.Run(0.55);

        // Both callbacks must run once and in the order they were added.
        ASSERT_THAT(calls, ElementsAre(1, 2)) << length;
        LineRenderer& line = *beam.Object().Get<LineRenderer>();
        // The first point is the moving head, which may stop up to 0.3 short of or past the end.
        // The last point stays at the start.
        EXPECT_NEAR(line.points.front().x, length, 0.3f);
        EXPECT_EQ(line.points.back(), beam.startPos);
        EXPECT_EQ(line.GetMaterial().GetFloat("_Speed"), -32);
    }
}

TEST(RainbowLine, WaitsOutItsDelay) {
    TestGame game;
    bool arrived = false;
    RainbowLine& beam = MakeBeam(5);
    beam.OnComplete([&arrived] { arrived = true; });
    beam.StartMove(0.5f);
    game.Run(0.55);
    // Only 0.05 seconds have passed since the delay ended, too few to arrive. By 0.75 seconds the
    // beam must be there.
    EXPECT_FALSE(arrived);
    game.Run(0.2);
    EXPECT_TRUE(arrived);
}

TEST(EffectMix, ShowsThePairAsItStandsAndThenHides) {
    TestGame game{Rows{"0- 1b", "2| 3"}};
    const struct {
        CellCoord first, second;
        std::vector<std::string> sides;
        bool vertical;
    } cases[] = {{{0, 0}, {0, 1}, {"Left", "Right"}, false}, {{1, 0}, {0, 0}, {"Bottom", "Top"}, true}};

    for (const auto& [first, second, sides, vertical] : cases) {
        const Ref<EffectMix> mix = Instantiate(Configure::effect_mixcombine)->Get<EffectMix>();
        mix->StartRoutine(
            mix->PlayEffect(game.ItemAt(first.row, first.column), game.ItemAt(second.row, second.column)));

        std::vector<std::string> played;
        // Read before any time runs, so the routine must have chosen its clips as soon as it was
        // started.
        for (const Ref<ClipPlayer> picture : mix->Object().GetAllInChildren<ClipPlayer>()) {
            played.emplace_back(picture->CurrentClip());
        }
        EXPECT_EQ(played, sides);
        EXPECT_EQ(mix->fxFlashV->IsActive(), vertical);
        // Exactly one of the two flashes may be active, the one that matches the direction of the
        // pair.
        EXPECT_NE(mix->fxFlashH->IsActive(), vertical);
        game.Run(1.1);
        // The effect is switched off and not destroyed, so it can still be reached here.
        EXPECT_FALSE(mix->Object().IsActive());
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

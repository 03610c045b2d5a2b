/*
 * Checks what happens when two specials are swapped together, and how crosses and waves of blasts
 * run over the board. Most tests swipe one special onto another and then look at which cells were
 * emptied. ClearedCells keeps pieces from falling meanwhile, so the emptied cells show the shape
 * of the blast itself. The later tests look at moments in the middle of an effect, such as flags
 * on the board, beams on show or a piece just about to leave, and therefore stop the clock by a
 * condition or a set time.
 */
#include <set>

#include <fmt/format.h>

#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "pieces/blocks/block_symbol_base.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using Lines = std::vector<std::string>;
using testing::ElementsAre;

/// Lets the blasts run out with every piece pinned to its cell, and draws the emptied cells as `#`.
Lines ClearedCells(TestGame& game) {
    const Board& board = game.GetBoard();
    // Passed as a condition that is never met, so the full 8 s run. Pinning at every check also
    // catches pieces that appear later; without it they would fall into the emptied cells and hide
    // the shape.
    const auto pin = [&board] {
        for (const Ref<Item> piece : board.GetListItem()) piece->disableFilldown = true;
        return false;
    };
    game.RunUntil(pin, 8);
    // A blast still running would make the picture too early, so the board must be at rest with
    // nothing flying and no effect left over.
    EXPECT_TRUE(game.IsAtRest());
    EXPECT_EQ(board.FlyingItem(), 0);
    EXPECT_TRUE(board.dictEffectItem.empty());

    Lines lines(board.Row());
    // A line grows by one sign per cell, so this relies on the cells of a row coming in order of
    // their columns.
    for (const Ref<Node> cell : board.GetNodes()) lines[cell->i] += cell->item ? '.' : '#';
    return lines;
}

TestLevel FullBoard(std::string_view middleRow) {
    TestLevel level;
    // Nine rows of nine cells, with the caller's row in the fifth. That row must have nine cells
    // too.
    level.rows.lines.assign(9, "~ ~ ~ ~ ~ ~ ~ ~ ~");
    level.rows.lines[4] = middleRow;
    return level;
}

struct Pair {
    // `dragged` is the piece that the swipe moves to the middle, and `partner` the one it changes
    // places with.
    std::string name, dragged, partner;
    // The expected picture, in the same signs that ClearedCells draws.
    Lines cleared;
    /// Jellyfish beyond the first find no green piece left, and take any other: so many at most.
    int strays = 0;
};

void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.name;
}

class PairOfSpecials : public testing::TestWithParam<Pair> {};

// The dragged piece ends in the middle, with its partner to the left of it. The specials are red, as are
// two more pieces, and the level wants the one green piece.
TEST_P(PairOfSpecials, ClearsItsCells) {
    const Pair& pair = GetParam();
    // clang-format off
    const Rows rows{"~ 0 ~ ~ ~ ~ ~",
                    "~ ~ ~ ~ ~ 1 ~",
                    "~ ~ ~ ~ ~ ~ ~",
                    fmt::format("~ ~ {} {} ~ ~ ~", pair.dragged, pair.partner),
                    "~ ~ ~ ~ ~ ~ ~",
                    "~ ~ ~ ~ ~ ~ ~",
                    "~ ~ ~ ~ ~ ~ 0"};
    // clang-format on
    TestGame game{TestLevel{.rows = rows, .targets = "[target_s1]99[target_s1]"}};
    // The partner starts in the middle cell (3,3) and is pushed to (3,2), so the expected shapes
    // are centred on (3,3).
    game.Swipe({3, 2}, {3, 3});

    Lines cleared = ClearedCells(game);
    int strays = 0;
    for (std::size_t row = 0; row < cleared.size(); ++row) {
        for (std::size_t column = 0; column < cleared[row].size(); ++column) {
            // Forgives a cell that was emptied against expectation, up to the number of strays, by
            // drawing it as full again. With 0 strays nothing is forgiven, and a cell that should
            // have been emptied but was not is never excused.
            if (strays == pair.strays || cleared[row][column] != '#' || pair.cleared[row][column] == '#') {
                continue;
            }
            cleared[row][column] = '.';
            ++strays;
        }
    }
    EXPECT_EQ(cleared, pair.cleared);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

// clang-format off
const Pair kPairs[] = {
    {"LineAndLine", "0-", "0-",
     {"...#...",
      "...#...",
      "...#...",
      "#######",
      "...#...",
      "...#...",
      "...#..."}},
    {"LineAndBomb", "0|", "0b",
     {"..###..",
      "..###..",
      "#######",
      "#######",
      "#######",
      "..###..",
      "..###.."}},
    {"BombAndBomb", "0b", "0b",
     {".......",
      "######.",
      "######.",
      "######.",
      "######.",
      "######.",
      "......."}},
    {"ButterflyAndRow", "0f", "0-",
     {".......",
      "#######",
      "...#...",
      "..###..",
      "...#...",
      ".......",
      "......."}},
    {"ColumnAndButterfly", "0|", "0f",
     {".....#.",
      ".....#.",
      "..#..#.",
      ".###.#.",
      "..#..#.",
      ".....#.",
      ".....#."}},
    {"ButterflyAndBomb", "0f", "0b",
     {"....###",
      "....###",
      "...####",
      "..###..",
      "...#...",
      ".......",
      "......."}},
    {"ButterflyAndButterfly", "0f", "0f",
     {".......",
      ".....#.",
      "..###..",
      "..###..",
      "..###..",
      ".......",
      "......."}, 2},
    {"RainbowAndCookie", "8", "0",
     {".#.....",
      ".......",
      ".......",
      "..##...",
      ".......",
      ".......",
      "......#"}},
    {"RainbowAndLine", "8", "0|",
     {".##...#",
      ".##...#",
      ".##...#",
      ".###..#",
      ".##...#",
      ".##...#",
      ".##...#"}},
    {"BombAndRainbow", "0b", "8",
     {"###....",
      "###....",
      "..###..",
      "..###..",
      "..###..",
      ".....##",
      ".....##"}},
    {"RainbowAndButterfly", "8", "0f",
     {"###....",
      ".#...#.",
      "..#....",
      ".###...",
      "..#....",
      "......#",
      ".....##"}, 2},
    {"RainbowAndRainbow", "8", "8", Lines(7, "#######")},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, PairOfSpecials, testing::ValuesIn(kPairs), testing::PrintToStringParamName());

TEST(BigCross, InACornerHoldsTheBoardUntilItIsOver) {
    // The cross has arms three cells wide around the corner (0,0). The edges cut them to two rows
    // and two columns, which leaves the four pieces at the lower right.
    TestGame game{Rows{"0b 1- ~ ~", "~ ~ ~ ~", "~ ~ ~ ~", "~ ~ ~ ~"}};
    game.Swipe({0, 1}, {0, 0});
    game.Run(3);
    // The four pieces have not moved after 3 s and the flag is still up. Half a second later it
    // must be down.
    EXPECT_TRUE(game.GetBoard().inBigCross);
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z Z", "Z Z Z Z", "Z Z 4 5", "Z Z 5 4"));
    game.Run(0.5);
    EXPECT_FALSE(game.GetBoard().inBigCross);
}

TEST(BigCross, OfTheSixthColorShowsAllSixBeamsToo) {
    TestGame game{Rows{"0 1 2", "5b 5- 3", "1 2 0"}};
    game.Swipe({1, 0}, {1, 1});
    // Collects the beams over many frames, since they need not all be there in the same one. As a
    // set it counts a beam once, however often it is seen.
    std::set<Ref<SceneObject>> beams;
    const auto allSixShown = [&beams] {
        for (const Ref<ParticleSystem>& particles : FindComponents<ParticleSystem>()) {
            if (particles->Object().Name().starts_with("effect_hengshuxiao")) {
                beams.insert(particles->Object());
            }
        }
        return beams.size() == 6;
    };
    EXPECT_TRUE(game.RunUntil(allSixShown, 3));
}

TEST(Cross, LeavesNoHiddenPartnerBehind) {
    TestGame game{Rows{"0- 1- ~"}};
    game.Swipe({0, 0}, {0, 1});
    // The piece in the start cell, the partner, is made to withstand the blast. The row must still
    // end up empty.
    game.ItemAt(0, 0)->disableDestroy = true;
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z"));
}

TEST(Wave, FromTheVeryMiddleSparesTheCorners) {
    // The dragged rainbow ends in the exact middle of the nine by nine board, at (4,4).
    TestGame game{FullBoard("~ ~ ~ 8 8 ~ ~ ~ ~")};
    game.Swipe({4, 3}, {4, 4});
    const Lines cleared = ClearedCells(game);
    EXPECT_EQ(cleared[0], ".........");
    // The wave is round. A cell three up and two across, at a distance of about 3.6, is cleared,
    // while one four away in a straight line is not. This is why row 0 stays full and row 4 keeps
    // both its ends.
    EXPECT_EQ(cleared[1], "..#####..");
    EXPECT_EQ(cleared[4], ".#######.");
    // The wave's canvas and its panel must both be switched off again once it has passed.
    EXPECT_FALSE(game.GetBoard().canvasFX->IsActive());
    EXPECT_FALSE(game.GetBoard().canvasFX->Find("Panel")->ActiveSelf());
}

TEST(Wave, HitsEachCellOnceAndCarriesCarpetEvenOnATinyBoard) {
    TestGame game{TestLevel{.rows = {"8 8 ~ C"}, .layers = {{"footcloth", {"1000"}}}}};
    game.Swipe({0, 0}, {0, 1});
    // Waits for the first hit on the stone, then runs 2 s more for a second one to show. The stone
    // goes from three layers to two and must stop there.
    game.RunUntil([&game] { return game.KindAt(0, 3) != ItemType::Stone3Layer; });
    game.Run(2);
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z B"));
    // The carpet started under the first cell, so finding it in the third shows that the wave
    // carried it along.
    EXPECT_TRUE(game.NodeAt({0, 2}).footcloth);
}

// As a clip that is cut short leaves it.
TEST(Wave, PutsThePictureOfAPieceThatItHitsBackOnItsCentre) {
    TestGame game{Rows{"8 8 ~ 0"}};
    game.Swipe({0, 0}, {0, 1});
    const Ref<Item> piece = game.ItemAt(0, 3);
    const Ref<SceneObject> picture = piece->Object().Child(0);
    ASSERT_TRUE(picture);
    game.Run(1);
    // Moves the picture off its centre after the swap but before the wave arrives. When the piece
    // starts to leave, the offset must be back at zero.
    picture->SetLocalPosition({0.2f, -0.1f, 0});
    ASSERT_TRUE(game.RunUntil([&] { return piece->IsLeaving(); }, 5));
    EXPECT_EQ(picture->LocalPosition(), Vec3{});
}

TEST(Wave, OfACakeHaltsTheBoardAndOfAFiveLayerBombDoesNot) {
    for (const bool cake : {true, false}) {
        SCOPED_TRACE(cake ? "cake" : "five-layer bomb");
        TestGame game{Rows{"~ ~ ~ ~ ~", "~ ~ ~ ~ ~", cake ? "G ~ C G ~" : "M ~ C G ~"}};
        const Board& board = game.GetBoard();
        // Adds up the layers of all parts of the cake in column 3, so that damage to any one part
        // changes the sum.
        const auto layersOfOtherCake = [&game] {
            int layers = 0;
            for (const auto& part : game.ItemAt(2, 3)->GetSymbolBase().As<BlockSymbolBase>()->symbols) {
                layers += part->layer;
            }
            return layers;
        };
        const int layers = layersOfOtherCake();

        const auto block = game.ItemAt(2, 0)->GetSymbolBase().As<BlockSymbolBase>();
        // Hits every part of the block at each check until its blast begins, so the test need not
        // know how many hits the block takes.
        ASSERT_TRUE(game.RunUntil([&] {
            for (const auto& part : block->symbols) part->OnHit();
            return board.inCakeDestroying;
        }));
        // Both blocks set inCakeDestroying, but only the cake sets this second flag.
        EXPECT_EQ(board.inCakeDestroyCoroutine, cake);

        game.Settle();
        EXPECT_EQ(game.Picture()[0], "Z Z Z Z Z");
        EXPECT_EQ(game.KindAt(2, 0), ItemType::None);
        // The stone loses one layer of three, so the wave hits it once, and the other cake must
        // come through with all its layers.
        EXPECT_EQ(game.KindAt(2, 2), ItemType::Stone2Layer);
        EXPECT_EQ(layersOfOtherCake(), layers);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

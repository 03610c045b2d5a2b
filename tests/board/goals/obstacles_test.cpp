/*
 * Checks how obstacles react to blows and how they act after a move: stones and other layered
 * pieces, oil, boxes, monsters, roads, timebombs, chocolate and factories. Tests strike a piece
 * through Destroy, or play the one red match of the top row, then settle the board and compare its
 * picture. Rows of `E` often lie between that match and the obstacle, so that the match spends a
 * move without touching what is tested. In the layers, roads and coverings count their rows from
 * the bottom, while the picture counts from the top.
 */
#include "board/goals/goal_levels.h"
#include "engine/assets/assets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "fx/flights/flight.h"

namespace Korvane::Vardelle {
namespace {

using Lines = std::vector<std::string>;

// Spends one move away from the obstacles and returns the picture once their turn is over. The
// level must have the top row that MatchReds expects.
Lines AfterReds(const TestLevel& level) {
    TestGame game{level};
    MatchReds(game);
    game.Settle();
    return TestGame::Picture();
}

TEST(NeighborDamage, DependsOnWhatDiesAndHow) {
    // The middle piece of the lower row is destroyed, and its two neighbours show what was hit.
    // With the flag off, "B 0 I" still becomes "B Z H": the stone is spared but the chocolate
    // loses a layer. Blockers such as `A`, `J` and `H` hurt no neighbour even with the flag on.
    const struct {
        std::string before;
        bool destroyNeighbour;
        std::string after;
    } cases[] = {
        {"B 0 K", true, "A Z J"}, {"I 0 H", true, "H Z Z"}, {"B 0 I", false, "B Z H"},
        {"B A I", true, "B Z I"}, {"B J I", true, "B Z I"}, {"B H I", true, "B Z I"},
        {"B X I", true, "B Z H"}, {"B N I", true, "A Z H"},
    };
    for (const auto& [before, destroyNeighbour, after] : cases) {
        TestGame game{Rows{"A A A", before}};
        game.ItemAt(1, 1)->Destroy(true, destroyNeighbour);
        game.Settle();
        EXPECT_EQ(TestGame::Picture()[1], after) << before;
        // Never across a corner.
        EXPECT_EQ(game.KindAt(0, 0), ItemType::Stone1Layer) << before;
    }
}

TEST(NeighborDamage, TakesOneCoatOfOilAndSparesThePiece) {
    // Oil loses a coat even though the neighbour flag is off: one coat goes to none, two go to
    // one, and the pieces beneath stay.
    TestGame game{{.rows = {"1 0 2"}, .layers = {{"oil", {"102"}}}}};
    game.ItemAt(0, 1)->Destroy(false, false);
    game.Settle();
    EXPECT_EQ(TestGame::Picture(), Lines{"1 Z 2"});
    EXPECT_FALSE(game.NodeAt({0, 0}).oil);
    EXPECT_TRUE(game.NodeAt({0, 2}).oil);
}

// A box sends its fish off from its own cell when it is hit, so the order of the fish is that of the blows.
TEST(NeighborDamage, HitsTheBoxesAboveBelowLeftAndRightInThatOrder) {
    TestGame game{{.rows = {"1 2 3", "2 0 4", "3 4 1"},
                   .layers = {{"firefly", {"010", "101", "010"}}},
                   .targets = "[target_firefly_auto]"}};
    game.ItemAt(1, 1)->Destroy(false, true);
    std::vector<Ref<SceneObject>> fish;
    // The search stops at the first check that finds fish, so none is collected twice, and the
    // order of the children is the order in which they were sent off.
    ASSERT_TRUE(game.RunUntil([&] {
        for (const Ref<SceneObject> child : TestGame::GetBoard().Object().Children()) {
            if (child->Name() == "target_fish") fish.push_back(child);
        }
        return !fish.empty();
    }));
    // Traces a fish back to its box by the nearest cell, which works only while the fish has
    // hardly left it.
    const auto closestCell = [](const SceneObject& icon) {
        std::vector<Ref<Node>> cells = TestGame::GetBoard().GetNodes();
        const auto distance = [&icon](Ref<Node> cell) {
            return FlatDistance(cell->Object().Position(), icon.Position());
        };
        return std::ranges::min(cells, {}, distance)->Coord();
    };
    std::vector<CellCoord> struck;
    for (const Ref<SceneObject> icon : fish) struck.push_back(closestCell(*icon));
    EXPECT_THAT(struck,
                testing::ElementsAre(CellCoord{0, 1}, CellCoord{2, 1}, CellCoord{1, 0}, CellCoord{1, 2}));
}

TEST(Monsters, ClimbOneCellUnlessSomethingIsInTheWay) {
    // Only three monsters can climb, and each swaps with the cookie above: those at (3,1), (3,3)
    // and (4,0). The others stay, since above them is another monster, an `E`, a gap, a locked
    // piece or a covered one. The lock and the covering both lie on the fourth row, over the
    // monsters at columns 4 and 6.
    const Lines after =
        AfterReds({.rows = {"0 0 1 0 . . . . .",   //
                            "E E E E E E E E E",   //
                            "E 2 E 2 E . E E E",   //
                            "2 N E N 3 N 2 E E",   //
                            "N N N E N E N E E"},  //
                   .layers = {{"lock", {"000010000", "000000000"}}, {"covering", {"1,6,1,1,3,9"}}}});
    EXPECT_EQ(Lines(after.begin() + 2, after.end()), (Lines{"E N E N E . E E E",  //
                                                            "N 2 E 2 3 N 2 E E",  //
                                                            "2 N N E N E N E E"}));
}

TEST(Monsters, ThePieceThatOneBringsDownCanMatch) {
    // The monster in the bottom row climbs and its place is taken by the `2` from above, which
    // makes three in a row with the `2` on either side.
    const Lines after = AfterReds({.rows = {"0 0 1 0", "E E E E", "E 2 E E", "2 N 2 E"}});
    EXPECT_EQ(after.back().find('2'), std::string::npos) << after.back();
}

TEST(Obstacles, AClickedSpecialMovesRoadsAndTimebombsButNeitherMonstersNorChocolate) {
    // Each obstacle has its own columns, parted by gaps. Road row 2 is the top row, so its 1 and 2
    // change places. The monster and the chocolate each have a cookie right above them, which
    // would be gone had they acted.
    TestGame game{{.rows = {"0| . 1 2 . 3 . 1", "E . E E . N . H", "E . E E . E . 3"},
                   .layers = {{"road", {"2,2,2,3"}}, {"timer", {"00000000", "00000000", "00000004"}}}}};
    game.DoubleTapCell({0, 0});
    game.Settle();
    EXPECT_EQ(TestGame::Picture()[0], "Z . 2 1 . 3 . 1");
    EXPECT_EQ(game.ItemAt(2, 7)->timebombNumber, 3);
    EXPECT_EQ(game.ItemAt(2, 7)->Object().GetAllInChildren<SpriteRenderer>().back()->sprite,
              Load<Sprite>("Textures/symbol/num3"));
}

TEST(Roads, StepTowardsTheirFirstCellAndWrap) {
    // On the bottom road "0 1 2 3" becomes "1 2 3 0": each piece goes one cell towards the first,
    // and the first piece goes round to the last cell. The second road does the same around a
    // square. The match above also takes a layer off three of the `E` pieces.
    const Lines after = AfterReds({.rows = {"0 0 1 0 . . .", "E E E E . 0 1", "0 1 2 3 . 3 2"},
                                   .layers = {{"road", {"0,0,0,1,0,2,0,3", "1,5,1,6,0,6,0,5"}}}});
    EXPECT_EQ(after[1], "D D D E . 1 2");
    EXPECT_EQ(after[2], "1 2 3 0 . 0 3");
}

TEST(Roads, WaitForALockToGoAndHoldTheirPiecesAfterwards) {
    TestGame game{{.rows = {"0 0 1 0", "E E E E", "0 1 2 3"},
                   .layers = {{"road", {"0,0,0,1,0,2,0,3"}}, {"lock", {"0010"}}}}};
    MatchReds(game);
    game.Settle();
    EXPECT_EQ(TestGame::Picture()[2], "0 1 2 3");

    const Ref<Item> first = game.ItemAt(2, 0);
    // Breaking the lock is enough to let the waiting road move, with no second match.
    game.ItemAt(2, 2)->Destroy(false, true);
    ASSERT_TRUE(game.RunUntil([&] { return first->node->j == 3; }, 1));
    // The piece already belongs to the last cell but is still drawn more than one unit to its
    // right, since it comes in from beyond the end.
    EXPECT_GT(first->Object().Position().x, first->node->Object().Position().x + 1);
    game.Run(0.8);
    // The hold outlasts the step: the piece cannot be swapped 0.8 s after it changed cell, but can
    // be 0.3 s later.
    EXPECT_FALSE(first->CanSwap());
    game.Run(0.3);
    EXPECT_TRUE(first->CanSwap());
}

TEST(Chocolate, GrowsOntoWhatItMay) {
    // Chocolate takes one cell in a turn, and may take a bomb, as "2b H 2-" shows. It leaves
    // monsters, cats, rainbows and `J` alone. Where the board has none, a new one appears only if
    // the level has chocolate as a target.
    const struct {
        std::string before, targets, after;
    } cases[] = {
        {"H 2 3", "", "H H 3"},
        {"2b H 2-", "", "H H 2-"},
        {"N H J", "", "N H J"},
        {"X H 8", "", "X H 8"},
        {"J 2 N", "", "J 2 N"},
        {"J 2 N", Target("chocolate", 9), "J H N"},
        {"J 2e N", Target("chocolate", 9), "J 2e N"},
    };
    for (const auto& [before, targets, after] : cases) {
        // The swap moves a coconut, so that the top row is left with no cookie.
        const Lines picture =
            AfterReds({.rows = {"0 0 J 0", "E E E E", before + " E"}, .targets = Target("s0", 9) + targets});
        EXPECT_EQ(picture[2], after + " E") << before << targets;
    }
}

TEST(Chocolate, MissesItsTurnAfterABlowAndGivesBackWhatItTook) {
    TestGame game{Rows{"0 0 1 0 . .", "E E E E . .", "3 I 2b . H 1"}};
    // This blow takes a layer off the chocolate beside it, and the whole turn of growth is lost:
    // the one in column 4, which was not hit, does not spread either.
    game.ItemAt(2, 0)->Destroy(false, true);
    game.Settle();
    MatchReds(game);
    game.Settle();
    EXPECT_EQ(TestGame::Picture()[2], "Z H 2b . H 1");

    game.ItemAt(2, 4)->Destroy(false, true);
    game.Settle();
    // Asks for growth without a move. The other chocolate is gone by now and column 0 is empty, so
    // the bomb is the one piece that can be taken.
    game.GetBoard().needProcessChocolate = true;
    game.Settle();
    ASSERT_EQ(game.KindAt(2, 2), ItemType::Chocolate);
    game.ItemAt(2, 2)->Destroy(false, true);
    game.Settle();
    EXPECT_EQ(game.KindAt(2, 2), ItemType::Cookie3BombBreaker);
}

TEST(Chocolate, NeverOutrunsTheMatchThatStrikesIt) {
    // Shifts the match by 0 to 12 frames after the start, to catch a growth that slips in before
    // the blow. A count of 1 means that the struck chocolate lost its layer and did not take the
    // `2` below.
    for (int frames = 0; frames < 13; ++frames) {
        TestGame game{Rows{"0 0 1 0", "I E E E", "2 E E E"}};
        game.Step(frames);
        MatchReds(game);
        game.Settle();
        EXPECT_EQ(CountOf(ItemType::Chocolate), 1) << frames;
    }
}

TEST(Chocolate, LeavesADoomedPieceAlone) {
    TestGame game{Rows{"H 2"}};
    // A piece already marked to be destroyed must not be swallowed, although it is the only one in
    // reach.
    game.ItemAt(0, 1)->toBeDestroy = true;
    game.GetBoard().needProcessChocolate = true;
    game.Run(0.5);
    EXPECT_EQ(TestGame::Picture(), Lines{"H 2"});
}

/// A level of one row, with a red factory in its first cell.
TestLevel FactoryBefore(const std::string& pieces, std::map<std::string, Rows> layers = {}) {
    // The layer needs a sign for every cell of the row: "0 A" has one space, so two `z` follow the
    // factory's own `0`.
    layers["factory_symbol"] = {"0" + std::string(std::ranges::count(pieces, ' ') + 1, 'z')};
    return {.rows = {"0 " + pieces}, .layers = layers};
}

/// Hits the factory until its cookies are in the air.
void Produce(TestGame& game) {
    // The pauses keep the three hits apart in time, and the function returns without settling, so
    // that a test can still change the cells that the cookies fly to.
    for (int hit = 0; hit < 3; ++hit) {
        game.Run(0.25);
        game.ItemAt(0, 0)->OnHit();
    }
}

TEST(Factory, RecolorsUpToFourFreeCookies) {
    // Six cookies are free in the first row, but four is the limit. In the second the bomb, the
    // locked 3 and the oiled 2 do not qualify, which leaves two. In the third the only cookie is
    // red already, and the factory must still finish producing.
    const struct {
        TestLevel level;
        int reds;
    } cases[] = {
        {FactoryBefore("1 . 2 . 3 . 1 . 2 . 3"), 4},
        {FactoryBefore("1 2b 3 J 2 A 3", {{"lock", {"0001"}}, {"oil", {"000001"}}}), 2},
        {FactoryBefore("0 A"), 1},
    };
    for (const auto& [level, reds] : cases) {
        TestGame game{level};
        Produce(game);
        game.Settle();
        EXPECT_EQ(CountOf(ItemType::Cookie1), reds) << level.rows.lines[0];
        EXPECT_FALSE(game.ItemAt(0, 0)->inProducing);
    }
}

TEST(Factory, ItsCookieFillsAnEmptiedCellSparesAnotherKindAndCanMatch) {
    TestGame game{FactoryBefore(". 1 . 2 . 0 3 0")};
    Produce(game);
    // The cookies in flight were meant for the 1, the 2 and the 3. The first finds its cell empty
    // and fills it, the second finds a cat and leaves it, and the third lands between two reds and
    // makes a match.
    game.NodeAt({0, 2}).DestroyCurrentItemDirect();
    game.NodeAt({0, 4}).ReplaceItem(ItemType::Cat1);
    game.Settle();
    EXPECT_EQ(TestGame::Picture(), Lines{"Factory . 0 . X . Z Z Z"});
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Plays drags, swipes and taps as a player would and checks when they take effect, what they cost
 * and how the board ends up. `swapLock` is set once a swap begins and is clear again after it has
 * gone back, so a refused swap shows by the lock being clear right after the gesture. The move
 * counts checked here start from 20: a swap that stands or a special set off takes one, and a swap
 * that goes back takes none.
 */
#include "board/board.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

TEST(Swap, StandsWhenItMatchesFromAnySide) {
    const std::pair<CellCoord, CellCoord> swipes[] = {{{1, 1}, {0, 1}}, {{0, 1}, {1, 1}}};
    for (const auto& [from, to] : swipes) {
        TestGame game{Rows{"0 1 0",  //
                           "2 0 3"}};
        game.Swipe(from, to);
        game.Settle();
        EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z", "2 1 3"));
        EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
    }
}

TEST(Swap, GoesBackWhenNothingMatches) {
    TestGame game{Rows{"0 1 2"}};
    const Ref<Item> dragged = game.ItemAt(0, 1);
    for (const int column : {0, 2}) {
        game.Swipe({0, 1}, {0, column});
        EXPECT_EQ(dragged->swapItem, game.ItemAt(0, column));
        game.Settle();
        EXPECT_THAT(game.Picture(), ElementsAre("0 1 2"));
    }
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);
    EXPECT_FALSE(game.GetBoard().swapLock);
}

TEST(Swap, IsRefusedBetweenPiecesThatCannotChangePlaces) {
    const struct {
        const char* why;
        std::string pair;
        std::map<std::string, Rows> layers;
    } cases[] = {
        {"a wall", "0 1", {{"bar", {"1,0 1,1"}}}},
        {"a lock", "0 1", {{"lock", {"010", "000"}}}},
        {"oil", "0 1", {{"oil", {"010", "000"}}}},
        {"a covering", "0 1", {{"covering", {"1,1,1,1,3,9"}}}},
        {"a stone that only falls", "0 1", {{"move_static_stone", {"010", "000"}}}},
        {"a stone", "0 A"},
        {"a cat and a rainbow", "X 8"},
    };
    for (const auto& [why, pair, layers] : cases) {
        SCOPED_TRACE(why);
        TestGame game{TestLevel{.rows = {pair + " 2", "~ ~ ~"}, .layers = layers}};
        // Swiping from both sides puts a layer that lies on one cell once on the held piece and
        // once on its partner.
        for (const int from : {0, 1}) {
            game.Swipe({0, from}, {0, 1 - from});
            EXPECT_FALSE(game.GetBoard().swapLock);
        }
    }
}

TEST(Swap, NeedsADragThatIsLongEnough) {
    TestGame game{Rows{"0 1", "2 3"}};
    game.Press(game.ScreenPositionOf({0, 0}));
    // 0.15 of the way to the next cell is too short and 0.25 is enough. The press is held
    // throughout, so the second move continues the same drag.
    game.MoveTo(Lerp(game.ScreenPositionOf({0, 0}), game.ScreenPositionOf({0, 1}), 0.15f));
    game.Step(2);
    EXPECT_FALSE(game.GetBoard().swapLock);

    game.MoveTo(Lerp(game.ScreenPositionOf({0, 0}), game.ScreenPositionOf({0, 1}), 0.25f));
    game.Step();
    EXPECT_TRUE(game.GetBoard().swapLock);
}

TEST(Swap, IsRefusedWhenTheHeldPieceBeginsToDieBeforeTheDragEnds) {
    TestGame game{Rows{"0 1 2"}};
    game.Press(game.ScreenPositionOf({0, 0}));
    game.ItemAt(0, 0)->Destroy(false, false);
    game.MoveTo(game.ScreenPositionOf({0, 1}));
    game.Step(2);
    EXPECT_FALSE(game.GetBoard().swapLock);
}

TEST(Swap, WaitsForTheStackBelowEvenThroughACircleOfPortals) {
    // The portals join the columns into a ring: (1, 0) leads to (0, 2), and (1, 2) back to (0, 0).
    // CanSwap must come to an end on it while all is at rest, and must notice the piece that
    // begins to die beyond the first portal.
    TestGame game{TestLevel{.rows = {"0 . 2", "1 . 3"}, .layers = {{"from", {"1,2 0,0", "1,0 0,2"}}}}};
    EXPECT_TRUE(game.ItemAt(0, 0)->CanSwap());
    game.ItemAt(1, 2)->Destroy(false, false);
    EXPECT_FALSE(game.ItemAt(0, 0)->CanSwap());
}

TEST(Swap, LeavesASoundBoardWheneverABlowStrikesEitherPiece) {
    for (const int column : {0, 1}) {
        for (int frames = 0; frames < 12; frames += 2) {
            SCOPED_TRACE(testing::Message() << "column " << column << " after " << frames << " frames");
            TestGame game{Rows{"K 1 2"}};
            // Taken before the drag, since the piece in that column may change while the swap
            // runs.
            const Ref<Item> victim = game.ItemAt(0, column);
            game.Press(game.ScreenPositionOf({0, 0}));
            game.MoveTo(game.ScreenPositionOf({0, 1}));
            game.Step(frames);
            victim->Destroy(false, false);
            game.Release();
            // The test has no expectation of its own, so a fault has to show in the TestGame
            // calls.
            game.Settle();
        }
    }
}

TEST(Swap, FreesBothPiecesWhenItNeitherStandsNorGoesBack) {
    TestGame game{Rows{"0 1 2"}};
    const Ref<Item> partner = game.ItemAt(0, 1);
    game.Swipe({0, 0}, {0, 1});
    // Set once the swap has begun, so it is neither refused nor turned back; the pieces keep their
    // new places without a match.
    partner->disableSwap = true;
    ASSERT_TRUE(game.WaitForRest());
    EXPECT_THAT(game.Picture(), ElementsAre("1 0 2"));
}

TEST(Swap, CarriesCarpetAcrossOnlyWhenItStands) {
    TestGame game{TestLevel{.rows = {"0 1 0", "2 0 3"}, .layers = {{"footcloth", {"000", "010"}}}}};
    // This swap matches nothing and goes back, so the carpet must not end up under the neighbour.
    game.Swipe({1, 1}, {1, 0});
    game.Settle();
    EXPECT_FALSE(game.NodeAt({1, 0}).footcloth);

    game.Swipe({1, 1}, {0, 1});
    game.RunUntil([&] { return game.GetBoard().MoveLeft() < 20; });
    EXPECT_TRUE(game.NodeAt({0, 1}).footcloth);
}

TEST(Swap, InATutorialGoesOnlyWhereItPointsAndEndsIt) {
    TestGame game{TestLevel{.rows = {"0 1 0", "2 0 3", "0 1 0"},
                            .extra = "[help][help_png_begin]swap[help_png_begin]"
                                     "[help_points]1,1 2,1[help_points][help]",
                            .number = 1}};
    game.Run(3);
    // This would make three in a row too, so its refusal comes from the tutorial and not from the
    // lack of a match. The points name (1, 1) and (0, 1), as rows count from the bottom.
    game.Swipe({1, 1}, {2, 1});
    game.Settle();
    EXPECT_TRUE(game.GetBoard().inNewbieHelp);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);

    game.Swipe({1, 1}, {0, 1});
    game.Settle();
    EXPECT_FALSE(game.GetBoard().inNewbieHelp);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

TEST(Click, SetsOffALineBreakerForOneMove) {
    TestGame game{Rows{"0 1- 2 3",  //
                       "~ ~  ~ ~"}};
    game.DoubleTapCell({0, 1});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z Z", "5 4 5 4"));
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

TEST(Click, NeedsNoSecondWhereNoNeighbourMoves) {
    TestGame game{Rows{"A 1- A 3"}};
    // One tap is enough here, with a stone on either side that cannot be swapped.
    game.TapCell({0, 1});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z Z"));
}

TEST(Click, DoesNothingToACookieARainbowOrACoveredSpecial) {
    TestGame game{TestLevel{.rows = {"0 8 1- 2"}, .layers = {{"covering", {"0,2,1,1,3,9"}}}}};
    for (const int column : {0, 1, 2}) game.DoubleTapCell({0, column});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("0 8 1- 2"));
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);
}

TEST(Click, SetsABombOffTwiceAndSpendsNoMoveOnTheOneThatCameBack) {
    // The first blast leaves C with one layer and the bomb still in place. Tapping or striking it
    // now does nothing; it goes off again by itself, clears its neighbours and leaves the 3, which
    // is two cells away.
    TestGame game{Rows{"C 1b 2 3"}};
    game.DoubleTapCell({0, 1});
    game.Run(0.35);
    EXPECT_EQ(game.KindAt(0, 0), ItemType::Stone1Layer) << "one blow as it dies, one from its blast";
    ASSERT_EQ(game.KindAt(0, 1), ItemType::Cookie2BombBreaker);

    const Ref<Item> returned = game.ItemAt(0, 1);
    game.DoubleTapCell({0, 1});
    returned->Destroy(false, true);
    EXPECT_FALSE(returned->destroying);

    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z 3"));
    // Of the two double taps only the first is charged.
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

}  // namespace
}  // namespace Korvane::Vardelle

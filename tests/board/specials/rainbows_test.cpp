/*
 * Fires rainbows on boards of one row and compares the pieces that are left. Some tests swipe the
 * rainbow into its neighbour, as a player would, while others call the board directly to reach
 * cases that depend on a lone rainbow or on two at once. The picture is mostly read after the
 * board settles, but the conversion test stops midway, while the changed pieces can still be seen.
 */
#include "board/board.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

// `Settle` fails these when a piece is left marked.

TEST(Rainbow, CostsALockedPieceItsLockAndPassesOverACoveredOne) {
    // A plain partner and a special one must leave the same board. Column 3 loses its lock but
    // keeps its piece, column 5 is covered and keeps its piece, and column 7 is cleared.
    for (const std::string partner : {"0", "0|"}) {
        SCOPED_TRACE(partner);
        TestGame game{TestLevel{.rows = {"8 " + partner + " . 0 . 0 . 0"},
                                .layers = {{"lock", {"00010000"}}, {"covering", {"0,5,1,1,3,9"}}}}};
        game.Swipe({0, 0}, {0, 1});
        game.Settle();
        EXPECT_THAT(game.Picture(), ElementsAre("Z Z . 0 . 0 . Z"));
        EXPECT_FALSE(game.NodeAt({0, 3}).lockScript);
        // An entry left here would mean that an effect was begun and never closed.
        EXPECT_TRUE(game.GetBoard().dictEffectItem.empty());
    }
}

TEST(Rainbow, WithASpecialConvertsOtherSpecialsButNoEgg) {
    TestGame game{Rows{"8 0| . 0b . 0e"}};
    game.Swipe({0, 0}, {0, 1});
    // Waits for the conversion and not for the end, because a settled board would no longer show
    // what 0b had turned into.
    ASSERT_TRUE(game.RunUntil([&game] { return game.GetBoard().dictEffectItem.size() == 3; }));
    EXPECT_THAT(game.Picture(), ElementsAre("0| 8 . 0| . 0e"));
}

TEST(Rainbow, CarriesCarpetToEveryCellThatItStrikes) {
    TestGame game{TestLevel{.rows = {"8 0 1 0 1"}, .layers = {{"footcloth", {"10000"}}}}};
    game.Swipe({0, 0}, {0, 1});
    game.Settle();
    // The carpet starts under column 0 only. Column 3 holds a 0, the kind that was swiped, and so
    // receives it; column 4 holds a 1 and does not.
    EXPECT_TRUE(game.NodeAt({0, 3}).footcloth);
    EXPECT_FALSE(game.NodeAt({0, 4}).footcloth);
}

TEST(Rainbow, AloneStaysWhenThereIsNoPlainPieceToTake) {
    TestGame game{Rows{"8 0| A"}};
    game.GetBoard().RainbowWithNothing(game.ItemAt(0, 0));
    // Checked before the board runs, so the call must refuse at once and not begin and then give
    // up.
    EXPECT_FALSE(game.GetBoard().inRainbowDestroy);
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("8 0| A"));
}

TEST(Rainbow, FiredFromALockedPieceLeavesThatInItsPlace) {
    TestGame game{TestLevel{.rows = {"1| 0 . 0"}, .layers = {{"lock", {"1000"}}}}};
    game.GetBoard().RainbowWithNothing(game.ItemAt(0, 0));
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("1| Z . Z"));
}

TEST(Rainbow, TwoAtOnceEachFireTheirOwnTargets) {
    TestGame game{Rows{"8 0| 1| 8 0 1 2"}};
    Board& board = game.GetBoard();
    board.RainbowWithBreaker(game.ItemAt(0, 0), game.ItemAt(0, 1));
    // No frame passes between the two calls, so both rainbows are at work together. One has the 0s
    // in columns 1 and 4, the other the 1s in columns 2 and 5; the 2 belongs to neither and stays.
    board.RainbowDestroy(game.ItemAt(0, 3), game.ItemAt(0, 2));
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z Z Z Z 2"));
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Checks how a group of like pieces clears and which special it leaves behind. Most boards mix
 * reds and greens so that nothing matches at first. MakeGroupOfGreens then turns the greens red
 * and asks for a search, which makes the whole shape one group without a swap. Tests that need a
 * group in mid-course wait for a sign of it, and the others settle the board and count what is
 * left.
 */
#include "board/board.h"
#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

/// Turns every green piece red at once, as if a cascade had brought them together.
void MakeGroupOfGreens(TestGame& game) {
    Board& board = game.GetBoard();
    // Changing the color does not start a search here, so the board is asked for one only after
    // the last piece has turned. That way the shape is found whole.
    for (const Ref<Item> piece : board.GetItems(ItemType::Cookie2)) piece->ChangeColor(1);
    board.SetNeedFindMatches(true);
}

TEST(Group, LeavesTheSpecialOfItsShapeWhereItsPiecesMeet) {
    // A row of four gives a column breaker in its third cell, and a column of four a row breaker.
    // Five in line give a rainbow in the middle, a square gives a butterfly, and L and T shapes
    // give a bomb where their arms meet. An empty `flash` skips the check of the effect.
    const struct {
        Rows rows;
        CellCoord heir;
        ItemType special;
        /// The name of the flash, and where its own right and up then point.
        std::string flash = {};
        Vec2 right{1, 0}, up{0, 1};
    } cases[] = {
        {{"0 1 0 1"}, {0, 2}, ItemType::Cookie1ColumnBreaker, "effect_synthetise"},
        {{"0", "1", "0", "1"}, {2, 0}, ItemType::Cookie1RowBreaker, "effect_synthetise", {0, 1}, {-1, 0}},
        {{"0 1 0 1 0"}, {0, 2}, ItemType::CookieRainbow, "effect_synthetise"},
        {{"0 1", "1 0"}, {0, 0}, ItemType::Butterfly1},
        {{"0 . .", "1 . .", "0 1 0"}, {2, 0}, ItemType::Cookie1BombBreaker, "effect_synthetise_L"},
        {{"0 1 0", "1 . .", "0 . ."},
         {0, 0},
         ItemType::Cookie1BombBreaker,
         "effect_synthetise_L",
         {1, 0},
         {0, -1}},
        {{". . 0", ". . 1", "0 1 0"},
         {2, 2},
         ItemType::Cookie1BombBreaker,
         "effect_synthetise_L",
         {-1, 0},
         {0, 1}},
        {{"0 1 0", ". 0 .", ". 1 ."},
         {0, 1},
         ItemType::Cookie1BombBreaker,
         "effect_synthetise_T",
         {-1, 0},
         {0, -1}},
        {{". . 0", "1 0 1", ". . 0"},
         {1, 2},
         ItemType::Cookie1BombBreaker,
         "effect_synthetise_T",
         {0, 1},
         {-1, 0}},
    };
    for (const auto& [rows, heir, special, flash, right, up] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows.lines));
        TestGame game{rows};
        const int count = std::ssize(game.GetBoard().GetListItem());
        MakeGroupOfGreens(game);

        // Stops as soon as the special exists, to look at its cell and the flash while the effect
        // can still be found.
        ASSERT_TRUE(
            game.RunUntil([&game, kind = special] { return game.GetBoard().GetItemCountInBoard(kind) > 0; }));
        EXPECT_EQ(game.KindAt(heir.row, heir.column), special);
        if (!flash.empty()) {
            const Ref<SceneObject> effect = FindObject(flash);
            ASSERT_TRUE(effect);
            // Turns the effect's own axes by its rotation and compares them with the expected
            // directions. Testing right and up together tells a flipped L from a turned one.
            EXPECT_LT(glm::distance(Vec2{effect->Rotation() * Vec3{1, 0, 0}}, right), 0.01f);
            EXPECT_LT(glm::distance(Vec2{effect->Rotation() * Vec3{0, 1, 0}}, up), 0.01f);
        }
        game.Settle();
        EXPECT_EQ(game.GetBoard().GetListItem().size(), 1);
        // Each piece gives 100 points and the group adds its size squared: four pieces make 400 +
        // 16 = 416, five make 500 + 25 = 525.
        EXPECT_EQ(game.GetBoard().score, count * 100 + count * count);
    }
}

TEST(Group, MadeByASwapLeavesItsSpecialOnTheMovedPiece) {
    TestGame game{Rows{". 0 . .", "0 1 0 0"}};
    // The red moves down into the second cell and completes the row of four. The line special
    // appears there and not in the third cell, as it does without a swap. The green piece that
    // went up ends in the emptied first cell.
    game.Swipe({0, 1}, {1, 1});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre(". Z . .", "1 0| Z Z"));
}

TEST(Group, SetsABombInItOffTwice) {
    TestGame game{Rows{"0 1 0b C"}};
    MakeGroupOfGreens(game);
    // After its first blast the bomb is marked and stays where it is, still a bomb one second
    // later.
    ASSERT_TRUE(game.RunUntil([&game] { return game.ItemAt(0, 2)->isSecondBomb; }));
    game.Run(1);
    EXPECT_EQ(game.KindAt(0, 2), ItemType::Cookie1BombBreaker);
    // The stone is noted after the first blast, so a further change shows that the second blast
    // struck it too.
    const ItemType stone = game.KindAt(0, 3);
    game.Settle();
    EXPECT_EQ(game.KindAt(0, 2), ItemType::None);
    EXPECT_NE(game.KindAt(0, 3), stone);
}

TEST(Group, GoesOnWithoutAPieceThatWentWhileItWaited) {
    // `lost` is the piece taken out of the group. Losing one of a line of four or five, or of a
    // square, still leaves a special, but an L without its corner leaves none.
    const struct {
        Rows rows;
        CellCoord lost;
        std::size_t specialsLeft;
    } cases[] = {
        {{"0 1 0"}, {0, 0}, 0},
        {{"0 1 0 1"}, {0, 2}, 1},
        {{"0 1 0 1 0"}, {0, 2}, 1},
        {{"0 1", "1 0"}, {0, 0}, 1},
        {{"0 . .", "1 . .", "0 1 0"}, {2, 0}, 0},
    };
    for (const auto& [rows, lost, specialsLeft] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows.lines));
        TestGame game{rows};
        MakeGroupOfGreens(game);
        // No time runs between the search and the loss. In the row of three, the two reds left
        // could not match by themselves, yet they must still go.
        game.NodeAt(lost).DestroyCurrentItemDirect();
        game.Settle();
        EXPECT_EQ(game.GetBoard().GetListItem().size(), specialsLeft);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

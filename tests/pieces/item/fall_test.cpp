/*
 * Checks how pieces drop, slide, pass portals and refill empty cells, from the settled picture
 * down to single frames. A piece tries a portal first, then straight down, then down to the left
 * and down to the right, and walls, locks and coverings can close a way. The layer texts give a
 * cell as its row from the bottom and its column, and a portal names its exit before its entry.
 */
#include "board/board.h"
#include "engine/render/renderers/mask.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

TEST(Fall, TakesEachPieceWhereWallsPortalsAndCoveringsLetIt) {
    // In the case "a portal comes before down", `2,2 1,0` leads from the middle left cell to the
    // top right one. The 1 takes it although the cell below is free, and drops to the middle
    // right; the 0 follows and stays above it.
    const struct {
        const char* rule;
        Rows before;
        std::map<std::string, Rows> layers;
        std::vector<std::string> after;
    } cases[] = {
        {"a column keeps its order", {"0", "1", "Z", "2", "Z"}, {}, {"Z", "Z", "0", "1", "2"}},
        {"a hole stops it", {"0", ".", "Z"}, {}, {"0", ".", "Z"}},
        {"down comes first", {"A 0 A", "Z Z Z"}, {}, {"A Z A", "Z 0 Z"}},
        {"left comes before right", {"A 0 A", "Z A Z"}, {}, {"A Z A", "0 A Z"}},
        {"right comes last", {"A 0 A", "A A Z"}, {}, {"A Z A", "A A 0"}},
        {"it slides off a wall", {"A 0", "Z Z"}, {{"bar", {"1,1 0,1"}}}, {"A Z", "0 Z"}},
        {"it passes no corner of two walls",
         {"A 0", "Z A"},
         {{"bar", {"1,0 0,0", "0,0 0,1"}}},
         {"A 0", "Z A"}},
        {"nor a wall on both sides", {"A 0", "Z A"}, {{"bar", {"1,0 1,1", "0,0 0,1"}}}, {"A 0", "Z A"}},
        {"a lock holds it", {"0", "Z"}, {{"lock", {"1", "0"}}}, {"0", "Z"}},
        {"a covering holds it", {"0", "Z"}, {{"covering", {"1,0,1,1,3,9"}}}, {"0", "Z"}},
        {"a covering keeps it out", {"0", "Z"}, {{"covering", {"0,0,1,1,3,9"}}}, {"0", "Z"}},
        {"a portal comes before down",
         {"0 . Z", "1 . Z", "Z . A"},
         {{"from", {"2,2 1,0"}}},
         {"Z . 0", "Z . 1", "Z . A"}},
        {"a full exit is passed by", {"0 . 1", "Z . A"}, {{"from", {"1,2 1,0"}}}, {"Z . 1", "0 . A"}},
        {"an exit may be an entry",
         {"A . A . Z", "0 . Z . A"},
         {{"from", {"0,2 0,0", "1,4 0,2"}}},
         {"A . A . 0", "Z . Z . A"}},
        {"several exits fill in their order",
         {"0 . A . A", "1 . Z . Z"},
         {{"from", {"0,4 0,0", "0,2 0,0"}}},
         {"Z . A . A", "Z . 0 . 1"}},
    };
    for (const auto& [rule, before, layers, after] : cases) {
        SCOPED_TRACE(rule);
        TestGame game{TestLevel{.rows = before, .layers = layers}};
        game.Settle();
        EXPECT_EQ(game.Picture(), after);
    }
}

TEST(Fall, ThroughAPortalLeavesBelowTheEntryAndComesInAboveTheExit) {
    TestGame game{TestLevel{.rows = {"A . 1", "0 . A"}, .layers = {{"from", {"1,2 0,0"}}}}};
    const SceneObject& piece = game.ItemAt(1, 0)->Object();
    const Vec3 entry = game.NodeAt({1, 0}).Object().Position();
    const Vec3 exit = game.NodeAt({0, 2}).Object().Position();
    game.ItemAt(0, 2)->Destroy(false, false);

    float lowest = entry.y;
    // Stops on the very frame in which x changes, so the positions checked below are those of the
    // arrival itself.
    ASSERT_TRUE(game.RunUntil([&] {
        lowest = std::min(lowest, piece.Position().y);
        return piece.Position().x != entry.x;
    }));
    EXPECT_LT(lowest, entry.y - 1);
    EXPECT_FLOAT_EQ(piece.Position().x, exit.x);
    EXPECT_FLOAT_EQ(piece.Position().y, exit.y + game.GetBoard().nodeSize);
    game.Settle();
}

TEST(Fall, ComesToRestWhereAPortalAndASlideCloseALoop) {
    // The portal takes the piece from the lower left to the upper right cell, where the hole below
    // makes it slide back to its start. Settle must still come to an end.
    TestGame game{TestLevel{.rows = {". Z", "0 ."}, .layers = {{"from", {"1,1 0,0"}}}}};
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre(". Z", "0 ."));
}

TEST(Fall, ShowsNothingOfAPieceAboveItsSpawnerOrOutsideAPortal) {
    TestGame game{TestLevel{
        .rows = {"0 . .", "1 . .", "A . 2", "A . 3"}, .layers = {{"from", {"1,2 2,0"}}}, .refills = true}};
    const Board& board = game.GetBoard();
    const float half = board.nodeSize / 2;
    for (const int row : {2, 3}) game.ItemAt(row, 2)->Destroy(false, false);

    int framesCut = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        for (const Ref<Item>& item : board.GetListItem()) {
            if (!item->Movable()) continue;
            const Vec3 centre = item->Object().Position();
            const Ref<Mask> mask = item->Object().Get<Mask>();
            const Rect shown = mask ? mask->area : Mask::kEverywhere;
            const bool left = centre.x < 0;
            // Both visible stretches are two cells high: rows 0 and 1 on the left, down to the
            // entry, and rows 2 and 3 on the right, from the exit.
            const float top = game.NodeAt(left ? CellCoord{0, 0} : CellCoord{2, 2}).Object().Position().y;
            const float bottom = top - board.nodeSize;
            // The piece's extent is cut to its mask before the comparison, so the piece may stand
            // outside so long as the mask hides that part.
            ASSERT_LE(std::min(centre.y + half, shown.max.y), top + half + 0.001f);
            ASSERT_GE(std::max(centre.y - half, shown.min.y), bottom - half - 0.001f);
            framesCut += centre.y > top || centre.y < bottom;
            if (!item->dropping) {
                ASSERT_EQ(shown, Mask::kEverywhere);
            }
        }
    }
    // Makes sure that some piece was in fact outside its stretch, or the bounds above would prove
    // nothing.
    EXPECT_GT(framesCut, 0);
}

TEST(Fall, EndsInAMatchWithWhatItLandsBeside) {
    TestGame game{Rows{"A 0 A",  //
                       "0 1 0"}};
    // The 0 above drops between two others and completes the row; the match also takes the
    // one-layer stones next to it.
    game.ItemAt(1, 1)->Destroy(false, false);
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z", "Z Z Z"));
}

TEST(Fall, RefillsTheBoardFromAbove) {
    TestGame game{TestLevel{.rows = {"~ ~ ~", "0 1 0", "2 0 3"}, .refills = true}};
    game.Swipe({2, 1}, {1, 1});
    game.Settle();
    EXPECT_EQ(game.GetBoard().GetListItem().size(), 9);
    EXPECT_TRUE(game.GetBoard().DroppingItemList.empty());
}

TEST(Fall, WaitsWhileANewSpecialMakesItsEntrance) {
    TestGame game{Rows{"0", "1", "A"}};
    game.ItemAt(0, 0)->next = ItemType::Cookie1RowBreaker;
    game.ItemAt(0, 0)->Destroy(false, false);
    game.ItemAt(1, 0)->Destroy(false, false);
    ASSERT_TRUE(game.RunUntil([&] { return game.KindAt(1, 0) == ItemType::None; }));
    game.Run(0.3);
    // The cell below is already empty, but the special must not fall yet.
    EXPECT_THAT(game.Picture(), ElementsAre("0-", "Z", "A"));
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z", "0-", "A"));
}

TEST(Attach, LeavesTheOldCellToAPieceThatHasTakenIt) {
    TestGame game{Rows{"0 1 Z"}};
    const Ref<Item> second = game.ItemAt(0, 1);
    game.ItemAt(0, 0)->AttachTo(game.NodeAt({0, 1}));
    // The first piece already holds this one's old cell, so moving on must not empty it; otherwise
    // the picture would be `Z Z 1`.
    second->AttachTo(game.NodeAt({0, 2}));
    EXPECT_THAT(game.Picture(), ElementsAre("Z 0 1"));
}

TEST(Spring, JoltsAPieceAndBringsItExactlyHome) {
    TestGame game{Rows{"0 1"}};
    Item& piece = *game.ItemAt(0, 0);
    piece.SetImpuls({5, 0, 0});
    // A second push while the piece still swings has no effect, or this stronger one would carry
    // it to the left.
    piece.SetImpuls({-50, 0, 0});
    game.Step(4);
    EXPECT_GT(piece.Object().LocalPosition().x, 0.1f);
    game.Run(3);
    EXPECT_EQ(piece.Object().LocalPosition(), Item::kRestPosition);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Tests the rules of a single cell and of what lies on, under or over its piece. Levels are
 * written as rows of codes plus named layers, and most tests strike a cell, let the board settle,
 * and compare the remaining picture, layers or targets. Node passes a blow on to locks, jelly,
 * carpet, obstacles and the piece itself, so the tests look at which of these takes it and which
 * are passed by. Blasts, roads and coverings are joined to this to show how the rules meet.
 */
#include "level/cells/node.h"

#include "board/board.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "fx/beams/line_beam.h"
#include "level/cells/tile.h"
#include "level/model/level_data.h"
#include "pieces/blocks/block_symbol_base.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

// Settles after each blow, so that the next one meets a board at rest and takes a layer of its
// own.
void Strike(TestGame& game, CellCoord cell) {
    Node::TryDestroyByBreaker(game.NodeAt(cell));
    game.Settle();
}

// The level must have a target of this type, since the result of the search is used unchecked.
int Wanted(GameTargetType type) {
    return TestGame::GetBoard().Level().FindTarget(type)->amount;
}

TEST(Cell, HoldsASoftMaskUnderItsPieceAndNoneOverAHole) {
    TestGame game{Rows{"0 . 1"}};
    for (const auto& [cell, shown] : {std::pair{CellCoord{0, 0}, true}, {CellCoord{0, 1}, false}}) {
        // A hole has a mask object as well, only switched off, so it can be looked up without a
        // test for null.
        const Ref<SceneObject> mask = game.NodeAt(cell).goBlur;
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->IsActive(), shown) << cell.column;
        const Ref<SpriteRenderer> picture = mask->Find<SpriteRenderer>("Sprite");
        EXPECT_TRUE(picture->sprite);
        EXPECT_EQ(picture->sortingOrder, 2);
    }
}

TEST(Cell, LetsAPieceSlideInOnlyWhenNothingCanComeFromAbove) {
    const struct {
        const char* name;
        TestLevel level;
        bool slides;
    } cases[] = {
        {"an empty column", {{"0 Z Z", "1 Z Z", "2 Z Z"}, {{"new", {"2,0"}}}}, true},
        {"a spawner above", {{"0 Z Z", "1 Z Z", "2 Z Z"}}, false},
        {"a piece above", {{"0 3 Z", "1 Z Z", "2 Z Z"}, {{"new", {"2,0"}}}}, false},
        {"a stone above", {{"0 3 Z", "1 A Z", "2 Z Z"}}, true},
        {"a locked piece above", {{"0 3 Z", "1 Z Z", "2 Z Z"}, {{"lock", {"010", "000", "000"}}}}, true},
        {"a wall above", {{"0 3 Z", "1 Z Z", "2 Z Z"}, {{"bar", {"1,1 0,1"}}}}, true},
        {"a portal with a piece",
         {{"0 A 3", "1 Z Z", "2 Z Z"}, {{"new", {"2,0"}}, {"from", {"1,1 0,2"}}}},
         false},
        {"a portal that feeds itself", {{"0 A Z", "1 Z Z", "2 Z Z"}, {{"from", {"1,1 0,1"}}}}, true},
    };
    TestGame game;
    for (const auto& [name, level, slides] : cases) {
        ASSERT_TRUE(game.EnterLevel(level.number, level.Text()));
        EXPECT_EQ(game.NodeAt({2, 1}).CanFillDown(game.NodeAt({1, 0})), slides) << name;
    }
}

TEST(Cell, ALockOrOilTakesOneBlowForEachLayerBeforeThePieceGoes) {
    for (const auto& [layer, target] :
         {std::pair{"lock", GameTargetType::Lock}, {"oil", GameTargetType::Oil}}) {
        SCOPED_TRACE(layer);
        // The 2 gives the first cell two layers, so two blows bring the target to 0 and the third
        // takes the piece. The target of nine pieces is still open then, so the level does not end
        // early.
        TestGame game{TestLevel{.rows = {"0 1- 2"},
                                .layers = {{layer, {"200"}}},
                                .targets = fmt::format("[target_{}_auto][target_s5]9[target_s5]", layer)}};
        Strike(game, {0, 0});
        EXPECT_EQ(Wanted(target), 1);
        Strike(game, {0, 0});
        EXPECT_EQ(Wanted(target), 0);
        EXPECT_EQ(game.KindAt(0, 0), ItemType::Cookie1);
        Strike(game, {0, 0});
        EXPECT_EQ(game.KindAt(0, 0), ItemType::None);
    }
}

TEST(Cell, ARowBlastHitsBareJellyAndCarriesCarpetPastObstacles) {
    TestGame game{
        TestLevel{.rows = {"1 0- Z B 2 3"}, .layers = {{"jelly", {"002000"}}, {"footcloth", {"010000"}}}}};
    // The carpet starts under the blast in column 1 and reaches columns 0, 4 and 5. It skips the
    // empty cell and the obstacle, which leaves two cells wanted. The bare jelly drops from two
    // layers to one, and B is worn down to A.
    game.DoubleTapCell({0, 1});
    game.Settle();
    std::string carpet;
    for (const Ref<Node>& node : game.GetBoard().nodes) carpet += node->footcloth ? '#' : '.';
    EXPECT_EQ(carpet, "##..##");
    EXPECT_EQ(Wanted(GameTargetType::Footcloth), 2);
    EXPECT_EQ(game.NodeAt({0, 2}).jelly->type, JellyType::Jelly1);
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z A Z Z"));
}

TEST(Cell, OnlyTheBigCrossTakesAPieceThatAGroupHolds) {
    TestGame game{Rows{"0 1 2"}};
    const Ref<Item> held = game.ItemAt(0, 2);
    held->disableDestroy = true;
    // An ordinary row blast respects the hold and leaves the piece.
    game.NodeAt({0, 0}).RowDestroyInSelfPosition(1);
    game.Run(1);
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z 2"));

    game.GetBoard().StartRoutine(Node::SweepForBigCross(game.GetBoard(), Line::Row, {0, 0}));
    game.Run(1);
    EXPECT_FALSE(held);
}

TEST(Cell, TheHoldOfABlastEndsThreeSecondsAfterTheLatestOne) {
    TestGame game{Rows{"0- 1"}};
    Node& node = game.NodeAt({0, 0});
    node.HoldForBlast();
    game.Run(2);
    // Renewed at two seconds, the hold runs until five. At four it would already have ended if
    // only the first blast counted.
    node.HoldForBlast();
    game.Run(2);
    EXPECT_TRUE(node.inBreakerDestroying);
    game.Run(1.1);
    EXPECT_FALSE(node.inBreakerDestroying);
}

TEST(Blocks, GoOnlyWhenEveryPartHasLostEveryLayer) {
    for (const auto& [code, layers] : {std::pair{"G", 2}, {"M", 5}}) {
        SCOPED_TRACE(code);
        TestGame game{Rows{"* * 0-", fmt::format("{} * 1", code)}};
        const Ref<Item> part = game.ItemAt(0, 0);
        // Two blows more than the part has layers: the surplus must not be charged to the other
        // three parts.
        for (int blow = 0; blow < layers + 2; ++blow) Strike(game, {0, 0});
        for (int blow = 0; blow < layers; ++blow) {
            // Checked before each round, so the block has to last until the final layer of the
            // other parts is struck.
            ASSERT_TRUE(part);
            for (const CellCoord cell : {CellCoord{0, 1}, {1, 0}, {1, 1}}) Strike(game, cell);
        }
        game.Run(4);
        game.Settle();
        EXPECT_FALSE(part);
    }
}

TEST(Coverings, DisarmABombThatARoadCarriesUnderThem) {
    TestGame game{
        TestLevel{.rows = {"1 0b"}, .layers = {{"road", {"0,0,0,1"}}, {"covering", {"0,0,1,1,4,9"}}}}};
    game.NodeAt({0, 1}).ReplaceItem(ItemType::Cookie1BombBreaker);
    game.ItemAt(0, 1)->isSecondBomb = true;
    game.GetBoard().canRoadMove = true;
    // The road carries the bomb to column 0, beneath the covering. It is still there once the
    // board is at rest, so it did not go off.
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("0b 1"));
}

TEST(Coverings, ShieldTheirPiecesUntilEnoughOfTheirColourHaveLanded) {
    TestGame game{TestLevel{.rows = {"1 1 1 0 2 0 3-"}, .layers = {{"covering", {"0,0,3,1,0,2"}}}}};
    // The covering spans the first three columns and wants two pieces of kind 0. The blow on
    // column 0 is shielded, column 3 counts as the first piece, and the 2 in column 4 does not
    // count.
    for (const int column : {0, 3, 4}) Strike(game, {0, column});
    game.Run(2);
    EXPECT_THAT(game.Picture(), ElementsAre("1 1 1 Z Z 0 3-"));

    // The second 0 opens the covering, and the three pieces of kind 1 beneath it are then free to
    // match.
    Strike(game, {0, 5});
    game.Run(2);
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z Z Z Z Z 3-")) << "the line that lay under it goes too";
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Builds tiny levels from rows of text, with extra layers for oil, roads or jelly, and compares
 * the resulting board with hand-worked values. The Building tests look at what level setup itself
 * decides: starting pieces, tile frames, road directions, target amounts and pre-level specials.
 * The Refill tests leave gaps, written Z, and look at what drops into them, so most of them call
 * Settle before reading cells.
 */
#include "board/board.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

// Keeps the order of the tile's children, so ElementsAre also checks the order in which the bars
// were added. The first eight characters of a name are cut off; a child with a shorter name would
// make substr throw.
std::vector<std::string> FrameOf(const Node& node) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& bar : node.tile->Object().Children()) names.push_back(bar->Name().substr(8));
    return names;
}

TEST(Building, ARandomBoardStartsWithNoLineAndKeepsItsMovableOil) {
    const std::string row = "* * * * * * * * *";
    const std::string oil = "111111111";
    // Fixed seeds make a failure repeatable, and three of them make it less likely that a board
    // without a ready line is mere luck.
    for (const std::uint64_t seed : {1, 2, 3}) {
        TestGame game{{.engine = {.seed = seed}}};
        const TestLevel level{
            .rows = {row, row, row, row}, .layers = {{"moveoil", {oil, oil, oil, oil}}}, .colors = 4};
        ASSERT_TRUE(game.EnterLevel(level.number, level.Text()));
        for (const Ref<Node>& node : game.GetBoard().nodes) {
            EXPECT_THAT(node->FindMatches(FindDirection::None, 3), ElementsAre());
            EXPECT_TRUE(node->item->movableOil);
        }
    }
}

TEST(Building, TheFrameFollowsTheOutline) {
    TestGame game{Rows{"0 .", "1 2"}};
    EXPECT_THAT(FrameOf(game.NodeAt({0, 0})), ElementsAre("outer_0", "outer_1", "line_0"));
    // The hole at (0,1) has no bars of its own; its outline is drawn by its neighbours, as with
    // the inner_3 that (1,1) carries.
    EXPECT_THAT(FrameOf(game.NodeAt({0, 1})), ElementsAre());
    EXPECT_THAT(FrameOf(game.NodeAt({1, 0})), ElementsAre("line_0", "outer_3", "line_3"));
    EXPECT_THAT(FrameOf(game.NodeAt({1, 1})), ElementsAre("inner_3", "outer_1", "line_3", "outer_2"));
}

TEST(Building, AnOpenRoadPointsTowardsItsFirstCellAtBothEnds) {
    TestGame game{TestLevel{.rows = {"0 1 2"}, .layers = {{"road", {"0,0,0,1,0,2"}}}}};
    for (const Ref<Node>& node : game.GetBoard().nodes) {
        // The unturned road flows to the right.
        const Vec3 flow = node->Object().Find("map_road_bar")->LocalRotation() * Vec3{1, 0, 0};
        // The road runs through columns 0, 1 and 2, so towards the first cell means left: (1, 0,
        // 0) has to come out as (-1, 0, 0) on the end cells as well as in the middle.
        EXPECT_NEAR(flow.x, -1, 0.001f) << node->j;
    }
}

TEST(Building, ABearThatCouldNeverBeFreedIsNotAskedFor) {
    TestGame game{TestLevel{.rows = {"~ ~ ~", "~ ~ ~"},
                            .layers = {{"jelly", {"111", "111"}}, {"jelly_bear", {"00a", "a00"}}},
                            .targets = ""}};
    // The layer marks two bears, at (0,2) and (1,0), yet the amount is 1.
    EXPECT_EQ(game.GetBoard().Level().FindTarget(GameTargetType::Bear)->amount, 1);
}

TEST(Building, TheOilTargetCountsOnlyTheOilThatWasLaid) {
    TestGame game{TestLevel{.rows = {"0 A 1"}, .layers = {{"oil", {"121"}}}, .targets = "[target_oil_auto]"}};
    // The layer's digits add up to 4 over three cells, one of them holding a stone, but the target
    // asks for 2.
    EXPECT_EQ(game.GetBoard().Level().FindTarget(GameTargetType::Oil)->amount, 2);
}

TEST(Building, PreLevelItemsTurnPiecesIntoSpecialsBeforePlay) {
    TestGame game;
    // The selection has to be in place before StartLevel, which reads it. The entries 1 and 2
    // together yield three specials: two bombs and one rainbow.
    game.Player().tempData.magicSelectList = {1, 2};
    game.StartLevel({.rows = {"0 1 2", "3 0 1"}});
    game.Settle();
    EXPECT_EQ(game.GetBoard().GetItemCountInBoard(ItemType::Cookie1BombBreaker), 2);
    EXPECT_EQ(game.GetBoard().GetItemCountInBoard(ItemType::CookieRainbow), 1);
}

TEST(Refill, TheScriptComesFirstAndOneCatAtATime) {
    TestGame game{TestLevel{.rows = {"Z Z", "Z Z", "Z Z", "A A"},
                            .layers = {{"new_cell_data", {"3,0,1,8215,J"}}},
                            .targets = "[target_s12]3[target_s12]",
                            .refills = true}};
    game.Settle();
    // The first scripted piece falls furthest, so the script reads from the bottom up: 1 is the
    // Cookie2 at (2,0), 8215 the timebomb with colour 3 and number 15 at (1,0), and J the coconut
    // at (0,0).
    EXPECT_EQ(game.KindAt(2, 0), ItemType::Cookie2);
    EXPECT_EQ(game.KindAt(1, 0), ItemType::Timebomb);
    EXPECT_EQ(game.ItemAt(1, 0)->color, 3);
    EXPECT_EQ(game.ItemAt(1, 0)->timebombNumber, 15);
    EXPECT_EQ(game.KindAt(0, 0), ItemType::Coconut1Layer);
    // The target wants three cats and there are six gaps to fill, but one cat at a time may be on
    // the board.
    EXPECT_EQ(game.GetBoard().GetItemCountInBoard(ItemType::Cat1), 1);
}

TEST(Refill, AScriptedRainbowNamesNoColorWhereTheBoardsOwnNamesNought) {
    TestGame game{
        TestLevel{.rows = {"Z 8", "1 2"}, .layers = {{"new_cell_data", {"1,0,8"}}}, .refills = true}};
    game.Settle();
    ASSERT_EQ(game.KindAt(0, 0), ItemType::CookieRainbow);
    // Both cells hold a rainbow, but the scripted one at (0,0) has colour -1 and the one from the
    // rows at (0,1) has colour 0. Code that tests for a colourless piece must allow for both.
    EXPECT_EQ(game.ItemAt(0, 0)->color, -1);
    EXPECT_EQ(game.ItemAt(0, 1)->color, 0);
}

TEST(Refill, ASpawnThatBuildsNothingStartsNoFall) {
    TestGame game{Rows{"Z 0"}};
    game.NodeAt({0, 0}).SpawnItemByList(std::array{ItemType::None});
    // Read straight after the spawn, with no step between, so a fall counted for the missing piece
    // would still show.
    EXPECT_EQ(game.GetBoard().DroppingItem(), 0);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Checks when a target's count goes down: in the level data, which Wanted reads, and on the panel,
 * whose text may lag behind while an icon flies. Tests strike pieces directly or play the red
 * match, then compare the amount still wanted. Some settle the board first. Others stop in
 * mid-flight, because the order of the two counts is what they check.
 */
#include "board/goals/goal_levels.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "ui_level/bars/ui_target.h"

namespace Korvane::Vardelle {
namespace {

void Strike(TestGame& game, int row, int column) {
    // The first argument is true for a rainbow alone. Settling afterwards lets the blow take full
    // effect before the next one or the check.
    game.ItemAt(row, column)->Destroy(game.ItemAt(row, column)->IsCookieRainbow(), true);
    game.Settle();
}

TEST(Targets, EachKindCountsWithItsLastLayer) {
    // The piece under test stands alone, and is struck until it should count.
    const struct {
        // A piece without a layer leaves `layer` empty. `blows` is the number of strikes it takes
        // to count, such as 2 for the stone `B` or for two coats of oil.
        std::string piece, layer, layers, target;
        int blows;
    } cases[] = {
        {"2", "", "", Target("s2", 1), 1},
        {"2|", "", "", Target("s2", 1), 1},
        {"2e", "", "", Target("s2", 1), 1},
        {"2", "timer", "9", Target("s2", 1), 1},
        {"2-", "", "", Target("line", 1), 1},
        {"2b", "", "", Target("bomb", 1), 1},
        {"8", "", "", Target("same", 1), 1},
        {"B", "", "", Target("stone_0", 1), 2},
        {"K", "", "", Target("movestone", 1), 2},
        {"H", "", "", Target("chocolate", 1), 1},
        {"2", "hardstone", "2", "[target_hardstone1_auto]", 2},
        {"2", "move_static_stone", "2", Target("move_static_stone", 1), 2},
        {"2", "oil", "2", Target("oil", 1), 2},
        {"2", "lock", "2", Target("lock", 1), 2},
    };
    for (const auto& [piece, layer, layers, target, blows] : cases) {
        SCOPED_TRACE(piece + " " + target);
        TestLevel level{.rows = {piece}, .targets = target};
        if (!layer.empty()) level.layers[layer] = {layers};
        TestGame game{level};
        for (int blow = 0; blow < blows; ++blow) {
            // Checked before every blow, so a piece that counts with an earlier layer fails here
            // and not only at the end.
            ASSERT_EQ(Wanted(), 1);
            Strike(game, 0, 0);
        }
        EXPECT_EQ(Wanted(), 0);
    }
}

TEST(Targets, APieceCountsForTheLastTargetThatItMatches) {
    TestGame game{{.rows = {"2| 2"}, .targets = Target("s2", 5) + Target("line", 5)}};
    // The struck piece is both a `2` and a line special. Only the later target goes down, from 5
    // to 4, and the first stays at 5.
    Strike(game, 0, 0);
    EXPECT_EQ(Wanted(0), 5);
    EXPECT_EQ(Wanted(1), 4);
}

TEST(Targets, ThePanelCountsAnIconWhenItLandsAndAFinishedTargetSendsNone) {
    TestGame game{{.rows = RedsOver(), .targets = Target("s0", 2) + Target("s1", 9)}};
    // Counts the icons in flight by their name among the board's direct children.
    const auto icons = [] {
        const std::vector<Ref<SceneObject>> children = TestGame::GetBoard().Object().Children();
        return std::ranges::count(children, "f0", [](Ref<SceneObject> child) { return child->Name(); });
    };
    const Ref<Text> shown = game.GetBoard().targetUI->Object().Find("ItemContainer")->GetInChildren<Text>();

    game.ItemAt(0, 0)->Destroy(false, true);
    game.Step(5);
    // The level data counts at once, while the panel still shows 2 until the icon has gone.
    EXPECT_EQ(Wanted(), 1);
    EXPECT_EQ(shown->GetText(), "2");
    ASSERT_TRUE(game.RunUntil([&] { return icons() == 0; }));
    EXPECT_EQ(shown->GetText(), "1");

    // Two more reds die but only one is still wanted, so the second must neither send an icon nor
    // push the count below 0.
    for (const int column : {1, 3}) game.ItemAt(0, column)->Destroy(false, true);
    game.Step(5);
    EXPECT_EQ(Wanted(), 0);
    EXPECT_EQ(icons(), 1);
}

// The pop takes 0.35 s, and what is left of the flight from so near is no time at all.
TEST(Targets, AnIconFromBesideItsSlotLandsAsItsPopEnds) {
    TestGame game{{.rows = {"0 1 2"}, .targets = Target("s0", 2)}};
    Board& board = game.GetBoard();
    const Vec3 slot = board.targetUI->GetTargetItemPosition(board.Level().gameTargetData.at(0));
    const Vec3 cell = game.NodeAt({0, 0}).Object().Position();
    // Moves the whole board by the gap between the slot and the cell, so that the icon starts
    // right over its slot.
    board.Object().SetPosition(board.Object().Position() + Vec3{slot.x - cell.x, slot.y - cell.y, 0});
    const Ref<Text> shown = board.targetUI->Object().Find("ItemContainer")->GetInChildren<Text>();

    game.ItemAt(0, 0)->Destroy(false, true);
    // At 0.3 s the pop is not over and the panel must still show 2. The further 0.2 s allowed
    // below take in its end at 0.35 s.
    game.Run(0.3);
    EXPECT_EQ(shown->GetText(), "2");
    EXPECT_TRUE(game.RunUntil([&] { return shown->GetText() == "1"; }, 0.2));
    EXPECT_TRUE(board.listFlyingCollectableItem.empty());
}

TEST(Targets, JellyCountsWhenItsCellIsBare) {
    // The match clears the first three cells. The jelly of one layer goes in two of them, the
    // middle one keeps a layer, and the last cell is never touched, so two cells remain.
    TestGame game{{.rows = {"0 0 1 0 ~"}, .layers = {{"jelly", {"12101"}}}, .targets = ""}};
    MatchReds(game);
    game.Settle();
    EXPECT_EQ(Wanted(), 2);
}

TEST(Targets, ABearCountsOnceItsLastCellIsBareAndItHasLanded) {
    TestGame game{
        {.rows = {"0 1 2"}, .layers = {{"jelly", {"111"}}, {"jelly_bear", {"a00"}}}, .targets = ""}};
    const Ref<SceneObject> bear = game.GetBoard().Level().bearLayerData[0].bear;
    // The bear lies over the first two cells. Baring one is not enough, so its object must still
    // be there.
    Strike(game, 0, 0);
    EXPECT_TRUE(bear);

    game.ItemAt(0, 1)->Destroy(false, true);
    // The reference turns false when the bear's object is gone. The target still wants it at that
    // moment and counts it within the next 2 s.
    ASSERT_TRUE(game.RunUntil([&] { return !bear; }));
    EXPECT_EQ(Wanted(), 1);
    EXPECT_TRUE(game.RunUntil([] { return Wanted() == 0; }, 2));
}

TEST(Targets, AFireflyBoxCountsEveryHit) {
    TestGame game{{.rows = {"0 1 2"}, .layers = {{"firefly", {"030"}}}, .targets = "[target_firefly_auto]"}};
    // The box is hit from the left and then from the right, so 3 goes to 1. Its scale must be back
    // at 1 afterwards, in spite of two hits.
    Strike(game, 0, 0);
    Strike(game, 0, 2);
    EXPECT_EQ(Wanted(), 1);
    EXPECT_EQ(game.ItemAt(0, 1)->Object().LocalScale(), Vec3{1});
}

TEST(Targets, WantedCatsLeaveAtTheExitsOrElseAtTheBottom) {
    const struct {
        const char* name;
        std::map<std::string, Rows> layers;
        std::vector<std::string> after;
        int wanted;
    } cases[] = {
        {"no exits", {}, {"X . . .", "A . Z Y"}, 4},
        {"an exit", {{"exit", {"1,0"}}}, {"Z . . .", "A . X Y"}, 4},
        {"a locked cat counts once", {{"lock", {"0000", "0020"}}}, {"X . . .", "A . Z Y"}, 4},
        {"a covered cat stays", {{"covering", {"0,2,1,1,3,9"}}}, {"X . . .", "A . X Y"}, 5},
    };
    for (const auto& [name, layers, after, wanted] : cases) {
        TestGame game{{.rows = {"X . . .", "A . X Y"}, .layers = layers, .targets = Target("s12", 5)}};
        game.Run(3);
        EXPECT_EQ(TestGame::Picture(), after) << name;
        EXPECT_EQ(Wanted(), wanted) << name;
    }
}

TEST(Targets, CarpetSpreadsUnderAMatchThatTouchesIt) {
    // Carpet in the first cell spreads to the two other cells of the match, a gain of 2. Carpet in
    // the last cell is not touched by the match and gains nothing.
    for (const auto& [carpet, gained] : {std::pair{"10000", 2}, {"00001", 0}}) {
        TestGame game{{.rows = {"0 0 1 0 ~"}, .layers = {{"footcloth", {carpet}}}, .targets = ""}};
        const int before = Wanted();
        MatchReds(game);
        game.Settle();
        EXPECT_EQ(before - Wanted(), gained) << carpet;
        EXPECT_EQ(game.NodeAt({0, 2}).footcloth != nullptr, gained > 0) << carpet;
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

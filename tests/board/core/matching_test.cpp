/*
 * Checks how the board finds matches, which moves it hints at, and when it shuffles because no
 * move is left. Detection tests recolour or swap pieces and read the waiting groups or the result.
 * Hint tests partly ask MoveSearch directly and partly wait for the board to show a hint in its
 * own time. Shuffle tests wait for the state NoMatchesRegenerate and then let the shuffle play out
 * before looking at the pieces.
 */
#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/matching/move_search.h"
#include "engine/anim/clips/clip_player.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

// Keeps the order of the items, which the hint tests rely on. Each item must still exist and sit
// on a node.
std::vector<CellCoord> CellsOf(const std::vector<Ref<Item>>& items) {
    std::vector<CellCoord> cells;
    for (const Ref<Item>& item : items) cells.push_back(item->node->Coord());
    return cells;
}

// Returns as soon as a shuffle begins, not when it is over, so callers run the game on before they
// look at new pieces. False means that none began within the given seconds.
bool Shuffles(TestGame& game, double seconds = 8) {
    return game.RunUntil([&game] { return game.GetBoard().state == GameState::NoMatchesRegenerate; },
                         seconds);
}

TEST(Detection, FourInALineLeaveABreakerWhereTheSwapEnded) {
    TestGame game{Rows{"0 0 1 0", "2 3 0 4"}};
    // Lifts the 0 from row 1 into the gap and makes four in row 0. The breaker appears at (0,2),
    // where the swiped piece landed, and not at an end of the line.
    game.Swipe({1, 2}, {0, 2});
    game.Settle();
    EXPECT_EQ(game.KindAt(0, 2), ItemType::Cookie1ColumnBreaker);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

TEST(Detection, AWaitingGroupGrowsIntoAStrongerShape) {
    TestGame game{Rows{"0 0 1 1 2"}};
    Board& board = game.GetBoard();
    for (const int column : {2, 3}) {
        // Colour 1 is the piece written 0. Recolouring column 2 gives three in a row, column 3
        // makes it four. No time passes between the two searches, so the second has to enlarge the
        // waiting group instead of adding another.
        game.ItemAt(0, column)->ChangeColor(1);
        board.SetNeedFindMatches(true);
        ASSERT_EQ(board.matchedItmes.size(), 1u);
    }
    EXPECT_EQ(board.matchedItmes[0].matchedType, MatchedType::ColRow);
}

TEST(Detection, ASwapIsSettledWhileAnotherGroupWaits) {
    TestGame game{Rows{"0 0 1 ~ ~", "~ ~ ~ ~ ~", "2 2 3 2 ~"}};
    game.Press(game.ScreenPositionOf({2, 3}));
    // Completes a line in row 0 while the finger already holds (2,3). The swap that follows makes
    // 2 2 2 in the bottom row and must count as a move although the first group is still waiting.
    game.ItemAt(0, 2)->ChangeColor(1);
    game.GetBoard().SetNeedFindMatches(true);
    game.MoveTo(game.ScreenPositionOf({2, 2}));
    game.Release();
    game.Step(5);
    EXPECT_EQ(game.GetBoard().MoveUsed, 1);
    game.Settle();
}

TEST(Hints, FindOnlyMovesThatCanBePlayed) {
    const struct {
        const char* name;
        TestLevel level;
        std::vector<CellCoord> hint;
    } cases[] = {
        {"into a line", {{"0 0 1", "2 3 0"}}, {{1, 2}, {0, 1}, {0, 0}}},
        {"the sixth colour", {{"5 5 1", "2 3 5"}}, {{1, 2}, {0, 1}, {0, 0}}},
        {"into a gap", {{"0 1 0", "2 0 3"}}, {{1, 1}, {0, 0}, {0, 2}}},
        {"into a square on the bottom row", {{"0 0 A", "0 2 0"}}, {{1, 2}, {1, 0}, {0, 0}, {0, 1}}},
        {"a special by itself", {{"0 1 2-", "2 3 0"}}, {{0, 2}}},
        {"a wall in the way", {{"0 0 1", "2 3 0"}, {{"bar", {"0,2 1,2"}}}}, {}},
        {"a locked mover", {{"0 0 1", "2 3 0"}, {{"lock", {"000", "001"}}}}, {}},
        {"a locked mover under a square", {{"0 0", "0 1", "A 0"}, {{"lock", {"00", "10", "01"}}}}, {}},
        {"an oiled mover", {{"0 0 1", "2 3 0"}, {{"moveoil", {"000", "001"}}}}, {}},
        {"a covered partner", {{"0 0 1", "2 3 0"}, {{"covering", {"1,0,1,1,4,9"}}}}, {}},
    };
    TestGame game;
    for (const auto& [name, level, hint] : cases) {
        game.StartLevel(level);
        // The piece to move comes first, then those it would join: for a line, (1,2) goes up
        // beside (0,1) and (0,0). A special that can go off by itself is a hint of one cell, and
        // an empty list means that no playable move was found.
        EXPECT_EQ(CellsOf(MoveSearch::FindHintItems(game.GetBoard())), hint) << name;
    }
}

TEST(Hints, ComeAfterFourSecondsWithoutATouch) {
    TestGame game{Rows{"0 0 1", "2 3 0"}};
    game.TapCell({1, 0});
    // Drops any hint found before the tap, so what appears later was found after it. The two runs
    // then look at 3.8 and 4.2 seconds, on either side of the four-second wait.
    game.GetBoard().hintItems.clear();
    game.Run(3.8);
    EXPECT_TRUE(game.GetBoard().hintItems.empty());
    game.Run(0.4);
    EXPECT_EQ(game.GetBoard().hintItems.size(), 3u);
}

TEST(Hints, ARainbowCountsOnlyWithAPartnerThatSetsItOff) {
    const std::pair<TestLevel, bool> cases[] = {
        {{{"8 0"}}, true},
        {{{"8 8"}}, true},
        {{{"8 J"}}, false},
        {{{"8 0"}, {{"bar", {"0,0 0,1"}}}}, false},
        {{{"8 0"}, {{"moveoil", {"10"}}}}, false},
        {{{"8 0"}, {{"moveoil", {"01"}}}}, false},
    };
    TestGame game;
    for (const auto& [level, found] : cases) {
        game.StartLevel(level);
        // Another rainbow is a good partner, a coconut is not. A wall between the two, or oil on
        // either one, rules the pair out.
        EXPECT_EQ(!MoveSearch::GetHintByRainbow(game.GetBoard()).empty(), found) << level.Text().text;
    }
}

TEST(Hints, StopOnThePiecesOfAMoveThatHasGone) {
    TestGame game{Rows{"0 0 1 A 2 2 3", "2 3 0 A 0 1 2"}};
    const auto shakes = [&game](int column) {
        const Ref<ClipPlayer> player = game.ItemAt(0, column)->Object().Get<ClipPlayer>();
        return player && player->CurrentClip() == "HintShake";
    };
    ASSERT_TRUE(game.RunUntil([&] { return shakes(0); }));
    // Takes away the 0 that would have completed the left half's line. The right half has its own
    // move, the 2 at (1,6), so the next hint must shake column 4 and leave column 0 still.
    game.ItemAt(1, 2)->ChangeColor(5);
    ASSERT_TRUE(game.RunUntil([&] { return shakes(4); }));
    EXPECT_FALSE(shakes(0));
}

TEST(Shuffle, ReplacesOnlyThePlainPieces) {
    TestGame game;
    // A shuffle in the app's first seconds counts as a repeat.
    game.Run(10);
    game.StartLevel({.rows = {"0 1 J 2", "A 3e 4 0"}});
    const std::vector<Ref<Item>> before = game.GetBoard().GetListItem();
    ASSERT_TRUE(Shuffles(game));
    game.Run(1);
    std::vector<bool> kept;
    // A reference to a piece that has been destroyed compares equal to null, which shows who was
    // replaced. Row by row, the coconut, the stone and the 3e survive.
    for (const Ref<Item>& item : before) kept.push_back(item != nullptr);
    EXPECT_THAT(kept, ElementsAre(false, false, true, false, true, true, false, false));
    EXPECT_EQ(game.GetBoard().GetListItem().size(), before.size());
}

TEST(Shuffle, BringsABombWhenItComesAgainSoon) {
    TestGame game{Rows{"0 A", "A A"}};
    // With one cookie among stones no shuffle can make a match, so the board soon shuffles again.
    // That repeat turns the cookie into a bomb of its own colour, which is a move in itself and
    // ends the shuffling.
    game.RunUntil([&game] { return game.KindAt(0, 0) == ItemType::Cookie1BombBreaker; }, 12);
    EXPECT_THAT(game.Picture(), ElementsAre("0b A", "A A"));
    EXPECT_EQ(game.ItemAt(0, 0)->color, 1);
    game.Settle();
    EXPECT_FALSE(Shuffles(game));
}

TEST(Shuffle, SparesACatThatOilHolds) {
    TestGame game{TestLevel{.rows = {"0 X 1", "A A A"}, .layers = {{"moveoil", {"010", "000"}}}}};
    ASSERT_TRUE(Shuffles(game));
    // Long enough after the start for the pieces to have been replaced.
    game.Run(1.5);
    EXPECT_EQ(game.KindAt(0, 1), ItemType::Cat1);
}

TEST(Shuffle, NeverStartsOnALevelThatIsOver) {
    TestGame game{Rows{"0 1", "2 3"}};
    const Ref<Item> piece = game.ItemAt(0, 0);
    GameFlowController::FlowTransition(FlowState::Win);
    // Longer than the eight seconds in which the other tests expect a shuffle. The piece must be
    // the same object as before, not just one of the same kind.
    game.Run(10);
    EXPECT_TRUE(piece);
    EXPECT_EQ(game.GetBoard().state, GameState::GameWin);
}

TEST(Shuffle, DoesNotReopenALevelThatTheClockEndedMeanwhile) {
    TestGame game{TestLevel{.rows = {"0 1", "2 3"}, .seconds = 60}};
    ASSERT_TRUE(Shuffles(game));
    // The clock runs out while the shuffle is under way. When the shuffle finishes it must not put
    // the state back to waiting for a swap.
    game.GetBoard().SetTimeLeft(1);
    game.Run(6);
    EXPECT_EQ(game.GetBoard().state, GameState::GameFailed);
}

}  // namespace
}  // namespace Korvane::Vardelle

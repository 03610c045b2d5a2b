/*
 * Checks when a level is declared won or lost, and that the verdict waits for everything the last
 * move has started. Verdict plays one move on a fresh game and AwaitVerdict runs it until the
 * state says the level is decided. The boards are arranged so that a verdict given too early, or
 * with the wrong priority, comes out as a different state. The last two tests look at what a
 * failure leaves on the board for play to go on with.
 */
#include "board/core/flow/game_flow_controller.h"
#include "board/goals/goal_levels.h"
#include "ui_level/dialogs/ui_out_of_move.h"

namespace Korvane::Vardelle {
namespace {

// The timebomb stands at 1, so a single move brings it to zero.
const Rows kTimebombInTheCorner{"000000", "000000", "000000", "000000", "000001"};

GameState AwaitVerdict(TestGame& game) {
    const Board& board = game.GetBoard();
    // Relies on the order of GameState: the verdicts compare at or above BonusTime, and
    // WaitUserSwap below it. The result of RunUntil is left aside, because an undecided level is a
    // valid answer that shows as WaitUserSwap after six seconds.
    game.RunUntil([&] { return board.state >= GameState::BonusTime; }, 6);
    return board.state;
}

/// Plays `MatchReds`, or else sets off the special in the first cell, and gives the first verdict.
GameState Verdict(const TestLevel& level) {
    TestGame game{level};
    // The first cell must hold a piece, since it decides how the level is played.
    if (game.ItemAt(0, 0)->IsBreaker()) {
        game.DoubleTapCell({0, 0});
    } else {
        MatchReds(game);
    }
    return AwaitVerdict(game);
}

TEST(Decision, FollowsFromTargetsMovesMonstersAndTimebombs) {
    using enum GameState;
    // The move clears three reds, so a target of 3 is just met and one of 4 stays one short.
    const std::string done = Target("s0", 3);
    const std::string open = Target("s0", 4);
    const Rows monsterNearTop = RedsOver("~ ~ ~ ~ ~ N");
    const struct {
        const char* name;
        TestLevel level;
        GameState verdict;
    } cases[] = {
        {"open target", {.rows = RedsOver(), .targets = open}, WaitUserSwap},
        {"targets done", {.rows = RedsOver(), .targets = done}, BonusTime},
        {"done by the last move", {.rows = RedsOver(), .targets = done, .moves = 1}, BonusTime},
        {"one short after the last move", {.rows = RedsOver(), .targets = open, .moves = 1}, GameFailed},
        {"one of two targets done", {.rows = RedsOver(), .targets = done + Target("s1", 1)}, WaitUserSwap},
        {"a monster at the top beats the targets", {.rows = monsterNearTop, .targets = done}, GameFailed},
        {"a monster below a hole is at the top",
         {.rows = {"0 0 1 0 ~ .", "~ ~ ~ ~ ~ ~", "~ ~ ~ ~ ~ N"}},
         GameFailed},
        {"timebomb", {.rows = RedsOver(), .layers = {{"timer", kTimebombInTheCorner}}}, GameFailed},
        {"the targets beat a timebomb",
         {.rows = RedsOver(), .layers = {{"timer", kTimebombInTheCorner}}, .targets = done},
         BonusTime},
    };
    // The table fixes the priorities: a monster at the top fails a level even with its targets
    // done, while finished targets win over a timebomb that reaches zero.
    for (const auto& [name, level, verdict] : cases) EXPECT_EQ(Verdict(level), verdict) << name;
}

TEST(Decision, WaitsForWhatTheLastMoveHasSetGoing) {
    const struct {
        const char* name;
        TestLevel level;
    } cases[] = {
        {"a cat that falls onto an exit",
         {.rows = {"0| X ~ ~", "A 2 ~ ~"}, .layers = {{"exit", {"0,0"}}}, .targets = Target("s12", 1)}},
        {"a bear that wakes",
         {.rows = {"0 0 1 0 ~ ~", "~ ~ ~ ~ ~ ~"},
          .layers = {{"jelly", {"110000", "000000"}}, {"jelly_bear", {"a00000", "000000"}}},
          .targets = ""}},
        {"a road that makes a match",
         {.rows = {"0 0 1 0 ~ ~", "~ ~ ~ ~ ~ ~", "2 2 3 2 ~ ~", "A A A A ~ ~"},
          .layers = {{"road", {"1,2,1,3"}}},
          .targets = Target("s2", 3)}},
        {"the second blast of a bomb",
         {.rows = {"0- ~ ~ 1b ~ ~", "A A A B A A", "A A A A A A"}, .targets = Target("bomb", 2)}},
    };
    // Copies each case, because the table is const and the number of moves is changed below.
    for (auto [name, level] : cases) {
        // With one move, the target is still open when the moves are gone. A verdict that did not
        // wait for the cat, bear, road or second blast would be GameFailed.
        level.moves = 1;
        EXPECT_EQ(Verdict(level), GameState::BonusTime) << name;
    }
}

TEST(Decision, WaitsForAComboThatIsStillWindingUp) {
    const struct {
        const char* name;
        TestLevel level;
    } cases[] = {
        {"a cross", {.rows = {"0- 1- 2 3"}, .moves = 1}},
        {"a big cross", {.rows = {"0- 1b 2 3"}, .moves = 1}},
        {"a rainbow that takes a timebomb at zero", {.rows = {"8 3 2 3"}, .layers = {{"timer", {"0001"}}}}},
    };
    for (auto [name, level] : cases) {
        // The 3 is destroyed by the combo itself, so the target stays open while the combo winds
        // up. In the rainbow case the danger is not the moves but the timebomb, which reaches zero
        // as the rainbow is about to take it.
        level.targets = Target("s3", 1);
        TestGame game{level};
        game.Swipe({0, 0}, {0, 1});
        EXPECT_EQ(AwaitVerdict(game), GameState::BonusTime) << name;
    }
}

// These two ask for the obstacle's turn on a calm board, which a real move leaves only now and then.

TEST(Decision, WaitsForAClimbThatIsDue) {
    TestGame game{RedsOver("~ ~ ~ ~ ~ N")};
    game.Settle();
    // Makes the targets done on a settled board, which alone would win. The climb that is due next
    // takes the monster to the top, and that has to be seen first.
    game.GetBoard().Level().gameTargetData.front().amount = 0;
    game.GetBoard().needProcessMonster = true;
    EXPECT_EQ(AwaitVerdict(game), GameState::GameFailed);
}

TEST(Decision, WaitsForWhatARoadBringsTogether) {
    TestGame game{{.rows = {"2 2 3 2"}, .layers = {{"road", {"0,2,0,3"}}}, .targets = Target("s2", 3)}};
    game.Settle();
    game.GetBoard().SetMoveLeft(0);
    // With no moves left and the target open, the level would be lost at once. The road's turn
    // changes 2 2 3 2 into 2 2 2 3, and that match completes the target.
    game.GetBoard().canRoadMove = true;
    EXPECT_EQ(AwaitVerdict(game), GameState::BonusTime);
}

TEST(Decision, AnEscapedMonsterTakesTheMovesAndPlayGoesOnWithoutIt) {
    // Two monsters, and oil on a cell in the column of the second. Both have to be gone after the
    // failure, or a monster could end the level again as soon as play went on.
    TestGame game{{.rows = RedsOver("~ ~ ~ ~ N N"),
                   .layers = {{"moveoil", {"000000", "000001", "000000", "000000", "000000"}}}}};
    Board& board = game.GetBoard();
    MatchReds(game);
    ASSERT_TRUE(game.RunUntil([&] { return board.outofmoveUI->Object().IsActive(); }));
    EXPECT_EQ(board.MoveLeft(), 0);
    EXPECT_EQ(CountOf(ItemType::Monster), 0);

    // The purchase adds to a count of 0, which gives the 5 below. The flow must also go back to
    // Idle before the board can settle into waiting for a swap.
    board.OnBuyFiveMove();
    GameFlowController::FlowTransition(FlowState::Idle);
    game.Settle();
    EXPECT_EQ(board.MoveLeft(), 5);
    EXPECT_EQ(board.state, GameState::WaitUserSwap);
}

TEST(Decision, ATimebombGoesOffAndLeavesTheMoves) {
    TestGame game{{.rows = RedsOver(), .layers = {{"timer", kTimebombInTheCorner}}}};
    Board& board = game.GetBoard();
    MatchReds(game);
    ASSERT_TRUE(game.RunUntil([&] { return board.outofmoveUI->Object().IsActive(); }));
    EXPECT_TRUE(GameFlowController::IsGameFail());
    // Unlike an escaped monster, a timebomb leaves the count alone: 19 is the usual 20 less the
    // move just made.
    EXPECT_EQ(board.MoveLeft(), 19);
    EXPECT_EQ(CountOf(ItemType::Timebomb), 0);
}

}  // namespace
}  // namespace Korvane::Vardelle

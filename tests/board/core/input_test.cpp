/*
 * Drives a running board the way a player does, with clicks, taps, drags and keys, and checks what
 * the input and the level clock may change. Booster tests start with a known stock, select a
 * button, tap a cell and compare the picture, the stock and the selection. Touch, clock and valve
 * tests often set a board field by hand to reach a rare moment, then let game time run past the
 * point where a wrong reaction would show.
 */
#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/input/booster.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_level/dialogs/ui_pause.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

// The callback gives the player two of each of the three boosters. The tests count from that: a
// stock of 1 means the booster was spent, and 2 that it was not.
GameOptions WithBoosters() {
    return {.player = [](GameData& data) {
        data.levelProgress = 100;
        data.singleBoosterCount = data.bombBoosterCount = data.sameBoosterCount = 2;
    }};
}

// Goes through the button's click, so calling it twice for the same type selects and then
// deselects. When no button has the type, nothing is clicked.
void Select(TestGame& game, BoosterType type) {
    for (const Ref<UIBoosterItem>& button : game.GetBoard().boosterUI->boosterItems) {
        if (button->boosterType == type) Click(game, *button);
    }
}

TEST(Boosters, ActOnWhatTheyCanAndCostNothingOtherwise) {
    using enum BoosterType;
    const struct {
        const char* name;
        BoosterType booster;
        Rows rows;
        std::vector<std::string> after;
        int stockLeft;
    } cases[] = {
        {"hammer on a piece", SingleDestroy, {"A A A", "A 0 A"}, {"A Z A", "Z Z Z"}, 1},
        {"hammer on a monster", SingleDestroy, {"2 3 2", "0 N 1"}, {"2 Z 2", "0 3 1"}, 1},
        {"hammer on a cat", SingleDestroy, {". . .", "0 X 1", "A A A"}, {". . .", "0 X 1", "A A A"}, 2},
        {"bomb", BombDestroy, {"0 1 2 3", "1 2 3 0"}, {"Z Z Z Z", "Z Z 3 0"}, 1},
        {"colour", SameDestroy, {". . .", "0 0 A", "A A 0"}, {". . .", "Z Z Z", "Z Z Z"}, 1},
        {"colour on a stone", SameDestroy, {". . .", "0 A 1"}, {". . .", "0 A 1"}, 2},
    };
    // Every case taps (1,1), which is why some boards have a row of holes on top: it moves the
    // interesting pieces down to row 1. In the first case the hammer takes the 0 at (1,1) and the
    // stones above, left and right of it, while the corner stones stay.
    for (const auto& [name, booster, rows, after, stockLeft] : cases) {
        SCOPED_TRACE(name);
        TestGame game{TestLevel{rows}, WithBoosters()};
        Select(game, booster);
        game.TapCell({1, 1});
        game.Settle();
        EXPECT_EQ(game.Picture(), after);
        EXPECT_EQ(game.Player().GetBoosterItemAmount(booster), stockLeft);
        // A booster that found nothing to do stays selected as well as unspent, so the player can
        // tap elsewhere. One that worked drops the selection back to None.
        EXPECT_EQ(game.GetBoard().boosterUI->boosterType, stockLeft == 2 ? booster : None);
        // Boosters are free of moves, even when they destroy pieces.
        EXPECT_EQ(game.GetBoard().MoveUsed, 0);
    }
}

TEST(Boosters, TheHammerReachesTheJellyUnderACat) {
    TestGame game{TestLevel{.rows = {"0 X 1", "A A A"}, .layers = {{"jelly", {"110", "000"}}}},
                  WithBoosters()};
    Select(game, BoosterType::SingleDestroy);
    game.TapCell({0, 1});
    game.Settle();
    // The same tap on a cat with no jelly beneath it does nothing in the table above. Here the
    // jelly at (0,1) takes the blow and the cat survives.
    EXPECT_FALSE(game.NodeAt({0, 1}).jelly);
    EXPECT_EQ(game.KindAt(0, 1), ItemType::Cat1);
}

TEST(Boosters, ASecondPressDeselectsAndTheMaskAllowsOnlyOneBlow) {
    TestGame game{TestLevel{{"0 1 2 3"}}, WithBoosters()};
    Select(game, BoosterType::SingleDestroy);
    Select(game, BoosterType::SingleDestroy);
    EXPECT_EQ(game.GetBoard().boosterUI->boosterType, BoosterType::None);

    Select(game, BoosterType::SingleDestroy);
    game.TapCell({0, 0});
    // This tap comes before the first blow has settled. With two hammers in stock a second blow
    // could be paid for, so it is the input rule, not the stock, that must leave the 3 alone.
    game.TapCell({0, 3});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z 1 2 3"));
    EXPECT_THAT(game.host.calls, testing::Contains("Use(prop_hammer)").Times(1));
}

TEST(Boosters, ThePlainTogglesLeaveTheSelectionAloneDuringASwap) {
    TestGame game{TestLevel{{"0 1"}}, WithBoosters()};
    Booster& bar = *game.GetBoard().boosterUI;
    bar.OnBombBoosterClick();
    EXPECT_EQ(bar.boosterType, BoosterType::BombDestroy);
    // Set by hand to hold the board in the middle of a swap. The handlers are called directly, so
    // the selection has to be guarded inside them and not just at the buttons.
    game.GetBoard().swapLock = true;
    bar.OnSameBoosterClick();
    EXPECT_EQ(bar.boosterType, BoosterType::BombDestroy);
}

TEST(Touch, AReleaseOffTheBoardEndsTheDrag) {
    TestGame game{Rows{"0 0 1", "2 3 0"}};
    // Starts 24 to the right of the centre of the last column's cell, so that 6 more carries the
    // pointer over the board's edge.
    const Vec2 nearEdge = game.ScreenPositionOf({1, 2}) + Vec2{24, 0};
    game.Drag(nearEdge, nearEdge + Vec2{6, 0});
    // Were the drag still alive, this would swap (1,2) with (0,2), complete the row of 0s and use
    // a move.
    game.MoveTo(game.ScreenPositionOf({0, 2}) + Vec2{24, 0});
    game.Settle();
    EXPECT_EQ(game.GetBoard().MoveUsed, 0);
}

TEST(Touch, ADragThatOutlastsTheLastMoveSwapsNothing) {
    TestGame game{Rows{"0 0 1", "2 3 0"}};
    Board& board = game.GetBoard();
    // The object in flight keeps the level undecided, so the board does not end when the moves are
    // set to 0 while the finger is down.
    board.AddBusyingFlyObject(CreateObject("Flight"));
    game.Press(game.ScreenPositionOf({1, 2}));
    game.Step();
    board.SetMoveLeft(0);
    game.MoveTo(game.ScreenPositionOf({0, 2}));
    game.Run(1);
    // A swap would have lined up three 0s and taken a move that is no longer there.
    EXPECT_EQ(board.MoveLeft(), 0);
}

TEST(Touch, TheBackKeyPausesAndDeveloperKeysDoNothingForAPlayer) {
    TestGame game{Rows{"0 0 1", "2 3 0"}};
    // Three seconds leave time for any effect of the key to reach the picture, which must stay as
    // it was built.
    game.PressKey(Key::Space);
    game.Run(3);
    EXPECT_THAT(game.Picture(), ElementsAre("0 0 1", "2 3 0"));
    game.PressKey(Key::Back);
    EXPECT_TRUE(game.GetBoard().pauseUI->isShow);
}

TEST(Clock, DoesNotFailALevelWhoseTargetsAreDone) {
    TestGame game{TestLevel{.rows = {"0 0 1", "2 3 0"}, .seconds = 30}};
    Board& board = game.GetBoard();
    // Something in flight keeps the level from being decided.
    board.AddBusyingFlyObject(CreateObject("Flight"));
    // An amount of 0 counts as done. The one second left then runs out within the three that
    // follow, and the state must not turn to failed.
    board.Level().gameTargetData[0].amount = 0;
    board.SetTimeLeft(1);
    game.Run(3);
    EXPECT_EQ(board.state, GameState::WaitUserSwap);
}

TEST(Clock, StandsStillWhileTheLevelHasFailed) {
    TestGame game{TestLevel{.rows = {"0 0 1", "2 3 0"}, .seconds = 30}};
    const int seconds = game.GetBoard().TimeLeft();
    GameFlowController::FlowTransition(FlowState::Fail);
    game.Run(3);
    EXPECT_EQ(game.GetBoard().TimeLeft(), seconds);

    // Leaving the failed state has to start the clock again from where it stood, as when play goes
    // on after a failure.
    GameFlowController::FlowTransition(FlowState::Idle);
    game.Run(3);
    EXPECT_LT(game.GetBoard().TimeLeft(), seconds);
}

TEST(Clock, ThatRunsOutBeforeTheLevelBeginsStillEndsIt) {
    TestGame game;
    const TestLevel level{.rows = {"0 0 1", "2 3 0"}, .seconds = 1};
    // The level is entered without waiting for play to begin, so its single second can run out
    // during the opening. The failure must not be lost there.
    ASSERT_TRUE(game.EnterLevel(level.number, level.Text()));
    game.Run(5);
    EXPECT_EQ(game.GetBoard().state, GameState::GameFailed);
}

TEST(Valves, ReleaseGuardsThatNobodyClears) {
    TestGame game{Rows{"0 0 1", "2 3 0"}};
    Board& board = game.GetBoard();
    board.inBigCross = true;
    board.FlightStarted();
    game.Run(3);
    board.FlightStarted();
    // Now 4.5 seconds have passed since the first flight and 1.5 since the second. The big cross
    // guard is down by now, but both flights still count.
    game.Run(1.5);
    EXPECT_FALSE(board.inBigCross);
    EXPECT_EQ(board.FlyingItem(), 2) << "the valve counts from the latest flight";
    game.Run(3);
    // By now 4.5 seconds have passed since the latest flight and the valve has emptied the count.
    // A flight that ends late must leave it at 0, not take it to -1.
    board.FlightEnded();
    EXPECT_EQ(board.FlyingItem(), 0);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Follows a level from its winning move or its loss to what the player ends up with: coins, stars,
 * lives and analytics reports. WonByReds prepares a level that one match wins, and
 * PlayToTheWinPanel plays it through the bonus show and measures the coins. The BonusTime tests
 * vary what is left on the board for the show to use, while the Result tests force the outcome
 * directly and check what is saved or reported.
 */
#include "board/core/flow/game_flow_controller.h"
#include "board/goals/goal_levels.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/init_script.h"
#include "ui_level/bars/ui_top.h"
#include "ui_level/dialogs/ui_failed.h"
#include "ui_level/dialogs/ui_win.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kCoinsForAnyWin = 20;

// Works on its own copy. Rows are filled in when the level has none, but targets are always
// replaced, so setting them in a caller has no effect.
TestLevel WonByReds(TestLevel level) {
    if (level.rows.lines.empty()) level.rows = RedsOver();
    level.targets = Target("s0", 3);
    return level;
}

/// Makes the winning move and gives the coins that the player has gained when the win panel opens.
int PlayToTheWinPanel(TestGame& game) {
    // Read before the move, so that coins paid during the show are counted along with those for
    // the win.
    const int before = game.Player().CoinCount();
    MatchReds(game);
    EXPECT_TRUE(game.RunUntil([] { return TestGame::GetBoard().winUI->Object().IsActive(); }, 60));
    return game.Player().CoinCount() - before;
}

bool SkipPanelShows() {
    return UIManager::Instance().ExistPanel(UIType::UIPanelBonusTimeContinue);
}

TEST(BonusTime, TurnsTheMovesLeftIntoSpecialsAndThoseIntoCoins) {
    TestGame game{WonByReds({.refills = true, .moves = 6})};
    // Of six moves one wins and five are left for the show. Where the specials land and what they
    // hit depends on random pieces, so the test sets a lower bound on the coins.
    EXPECT_GE(PlayToTheWinPanel(game), kCoinsForAnyWin + 4);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 0);
    EXPECT_FALSE(SkipPanelShows());
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFinish(50)"), 1);
    EXPECT_TRUE(game.Player().SceneJumpByWin);
}

TEST(BonusTime, CashesInSecondsOnATimedLevelAsFarAsTheCookiesGo) {
    TestGame game{WonByReds({.rows = {"0 0 1 0 2", "A A A A 3"}, .seconds = 60})};
    MatchReds(game);
    ASSERT_TRUE(RunUntilState(game, GameState::BonusTime));
    const int seconds = game.GetBoard().TimeLeft();

    ASSERT_TRUE(RunUntilState(game, GameState::GameWin, 30));
    // After the reds are gone the cookies 1, 2 and 3 remain, and there are no refills. Three
    // seconds are therefore turned into specials and the rest stay on the clock; the moves are not
    // touched on a timed level.
    EXPECT_EQ(game.GetBoard().TimeLeft(), seconds - 3);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

TEST(BonusTime, PassesOverSpecialsThatCannotGoOff) {
    const struct {
        const char* name;
        TestLevel level;
        ItemType survivor;
    } cases[] = {
        {"locked",
         {.rows = {"0 0 1 0 . 2b"}, .layers = {{"lock", {"000001"}}}},
         ItemType::Cookie3BombBreaker},
        {"covered",
         {.rows = {"0 0 1 0 . 2b"}, .layers = {{"covering", {"0,5,1,1,3,9"}}}},
         ItemType::Cookie3BombBreaker},
        {"a rainbow with no cookie to take", {.rows = {"0 0 J 0 . 8"}}, ItemType::CookieRainbow},
    };
    for (auto [name, level, survivor] : cases) {
        // The winning move is the only one, so no moves are left to cash in. Any coins above those
        // for the win could come only from the special that must not go off.
        level.moves = 1;
        TestGame game{WonByReds(level)};
        EXPECT_EQ(PlayToTheWinPanel(game), kCoinsForAnyWin) << name;
        EXPECT_EQ(game.KindAt(0, 5), survivor) << name;
    }
}

TEST(BonusTime, WearsOilDownAndFiresRainbows) {
    // The bomb-free row holds a breaker under oil of 2 and a rainbow under oil of 1. The 1 that
    // the match leaves behind gives the rainbow a cookie to take, and the show must go on until
    // both specials are gone.
    TestGame game{WonByReds({.rows = {"0 0 1 0 . 2- . 8"}, .layers = {{"oil", {"00000201"}}}, .moves = 1})};
    PlayToTheWinPanel(game);
    EXPECT_EQ(TestGame::Picture(), std::vector<std::string>{"Z Z Z Z . Z . Z"});
}

TEST(BonusTime, ASkipPaysForTheMovesAndTheShowNeverStarts) {
    TestGame game{WonByReds({.moves = 6, .threeStarScore = 20000})};
    Board& board = game.GetBoard();
    const int coins = game.Player().CoinCount();
    MatchReds(game);
    ASSERT_TRUE(game.RunUntil(SkipPanelShows));
    board.SkipBonusTime();
    GameFlowController::FlowTransition(FlowState::Win);
    game.Run(5);

    EXPECT_EQ(board.MoveLeft(), 5);
    // The score is set by the skip, whatever the reds earned: the three-star score plus 3000 for
    // each of the five moves left, 35000 in all. The moves still read 5 because they were paid for
    // and not played.
    EXPECT_EQ(board.score, 20000 + 5 * 3000);
    EXPECT_EQ(game.Player().CoinCount(), coins + kCoinsForAnyWin + 5);
    EXPECT_EQ(game.Player().GetLevelStar(50), 3);
    EXPECT_EQ(InitScript::GetItemDestroyCount("[0,0]"), 3);
}

TEST(Result, KeepsTheBestStarsThatAScoreHasEarnedThoughTheBarLags) {
    const struct {
        int score, starsBefore, starsSaved;
    } cases[] = {{100, 0, 1}, {6000, 0, 2}, {9999, 1, 2}, {10000, 2, 3}, {100, 2, 2}};
    for (const auto& [score, starsBefore, starsSaved] : cases) {
        TestGame game{RedsOver()};
        // The list has 50 entries, so that it reaches level 50, the one being played.
        if (starsBefore > 0) game.Player().SetLevelStarList(std::vector<int>(50, starsBefore));
        game.GetBoard().AddScore(score);
        GameFlowController::FlowTransition(FlowState::Win);

        // The stars are read after a restart, so they must have been saved and not just shown. The
        // scores 9999 and 10000 lie on either side of the third star, and the last case checks
        // that a poor score does not lower an earlier 2.
        game.Restart();
        EXPECT_EQ(game.Player().GetLevelStar(50), starsSaved) << score;
    }
}

TEST(Result, PaysOnceAndReportsNoFinishAfterAFailure) {
    TestGame game{RedsOver()};
    const int coins = game.Player().CoinCount();
    // Marks the failure as already reported, so the later pass must not send a finish for the same
    // level. The second pass checks that the reward is paid once.
    game.GetBoard().alreadyAnalyticsLevelFailed = true;
    game.GetBoard().OneKeyPassGame();
    game.GetBoard().OneKeyPassGame();

    EXPECT_EQ(game.Player().CoinCount(), coins + kCoinsForAnyWin);
    EXPECT_EQ(game.Player().GetLevelStar(50), 3);
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFinish(50)"), 0);
}

TEST(Result, ALossCostsALifeAndIsReported) {
    TestGame game{RedsOver()};
    game.GetBoard().ShowPanelFail();

    EXPECT_TRUE(game.GetBoard().failedUI->Object().IsActive());
    EXPECT_EQ(game.Player().LifeAmount(), 4);
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFailed(50)"), 1);
    // The flag that a win sets must stay off, so that the next scene does not treat the loss as a
    // win.
    EXPECT_FALSE(game.Player().SceneJumpByWin);
}

}  // namespace
}  // namespace Korvane::Vardelle

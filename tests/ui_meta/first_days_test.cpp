/*
 * Plays a new player's first two days through the panels, from level 1 to the second daily reward.
 * UseEasyLevels must run before a level is loaded, WinOfferedLevel expects the pre-level panel to
 * be open or on its way, and ClaimDailyReward expects to be back on the map. The helpers use
 * ASSERT, which only leaves the helper itself, so the test wraps their calls to stop as well.
 */
#include "headless/game/navigator.h"
#include "shell/player/init_script.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

/// One swipe wins each of the first levels, however the shipped ones are tuned.
void UseEasyLevels() {
    const TestLevel easy{.rows = {"1 2 3 1", "0 0 1 2", "2 3 0 3"},
                         .targets = "[target_s0]3[target_s0]",
                         .refills = true,
                         .moves = 2,
                         .threeStarScore = 100};
    for (int level = 1; level <= 5; ++level) LevelLoader::Instance().SetLevelText(level, easy.Text());
}

/// From the pre-level panel, through the level, back to the map.
void WinOfferedLevel(TestGame& game, int level) {
    Navigator{game}.Press("PanelLevelInfo/Content/ButtonPlayNoAD");
    game.RunUntilScene(Configure::LevelPlay);
    ASSERT_EQ(LevelLoader::Instance().Current().level, level);
    ASSERT_TRUE(game.WaitForOpening());

    // Swaps the 0 at row 2, column 2 with the 1 above it. The middle row becomes 0 0 0 2, a match
    // of three.
    game.Swipe({2, 2}, {1, 2});
    Navigator{game}.Press("PanelWin/Content/ButtonQuitNoAD");
    game.RunUntilScene(Configure::LevelSelect);
}

void ClaimDailyReward(TestGame& game) {
    Navigator{game}.Press("PanelDailyReward/Content/ButtonCloseNoAD");
    Navigator{game}.Press("PanelVideoReward/Content/Button");
    game.Run(0.5);
}

TEST(NewPlayer, PlaysTheFirstLevelsAndComesBackForTheNextDaysReward) {
    TestGame game{{.start = StartAt::Map}};
    UseEasyLevels();
    game.Step();
    Click(game, kLevelButton);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 1));
    // Read after the win, so that coins earned in the level are not taken for the daily reward.
    const int coinsAfterWin = game.Player().CoinCount();
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward(game));
    EXPECT_EQ(game.Player().CoinCount(), coinsAfterWin + 10);

    Click(game, kLevelButton);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 2));
    // No click on the level button is needed here, since the map offers the next level by itself
    // when no daily reward comes between.
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 3));

    // The game is closed ahead of the third level's star flow, which the next start makes up for.
    const int coins = game.Player().CoinCount(), hammers = game.Player().SingleBoosterCount();
    // The clock moves while the game is closed, so the next start is the one that finds a new day.
    game.Restart([&game] { game.Clocks().Shift(std::chrono::days{1}); });
    UseEasyLevels();
    EXPECT_EQ(game.Player().CoinCount(), coins);
    EXPECT_EQ(InitScript::GetContinuousLoginDays(), 1);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 4));
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward(game));

    // The second day pays one hammer, where the first paid 10 coins.
    EXPECT_EQ(game.Player().SingleBoosterCount(), hammers + 1);
    EXPECT_EQ(TextAt(kLevelButton + "/Text"), "Level 5");
    // Each of the four wins gives at least one star. They give at most 4 × 3 = 12, too few for a
    // chest of 20, so the chest must hold the same number as the total.
    EXPECT_GE(game.Player().GetCurrentStarCount(), 4);
    EXPECT_EQ(game.Player().GetPlayerStarTaskData().currentStar, game.Player().GetCurrentStarCount());
    EXPECT_EQ(game.Player().LifeAmount(), 5);
}

}  // namespace
}  // namespace Korvane::Vardelle

#include "playtest/play.h"
#include "shell/player/init_script.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

/// Clicks as soon as the object is there and has come to rest.
void ClickWhenReady(TestGame& game, std::string_view name, std::string_view path) {
    const auto ready = [&] {
        const Ref<SceneObject> panel = FindObject(name);
        return panel && panel->Find(path)->IsActive() && CanReach(*panel->Find(path));
    };
    ASSERT_TRUE(game.RunUntil(ready, 90)) << name << "/" << path;
    game.Run(0.5);
    Click(game, *FindObject(name)->Find(path));
}

/// From the pre-level panel, through the real level, back to the map.
void WinOfferedLevel(TestGame& game, int level) {
    ClickWhenReady(game, "PanelLevelInfo", "Content/ButtonPlayNoAD");
    game.RunUntilScene(Configure::LevelPlay);
    ASSERT_EQ(LevelLoader::Instance().Current().level, level);
    ASSERT_TRUE(game.WaitForOpening());

    const auto result = Playtest::PlayToEnd(game, *Playtest::MakePlayer(Playtest::PlayerKind::Greedy, 1));
    ASSERT_EQ(result.outcome, Playtest::Outcome::Won) << result.problem;
    ClickWhenReady(game, "PanelWin", "Content/ButtonQuitNoAD");
    game.RunUntilScene(Configure::LevelSelect);
}

void ClaimDailyReward(TestGame& game) {
    ClickWhenReady(game, "PanelDailyReward", "Content/ButtonCloseNoAD");
    ClickWhenReady(game, "PanelVideoReward", "Content/Button");
    game.Run(0.5);
}

TEST(NewPlayer, PlaysTheFirstLevelsAndComesBackForTheNextDaysReward) {
    TestGame game{{.start = StartAt::Map}};
    game.Step();
    Click(game, kLevelButton);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 1));
    const int coinsAfterWin = game.Player().CoinCount();
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward(game));
    EXPECT_EQ(game.Player().CoinCount(), coinsAfterWin + 10);

    Click(game, kLevelButton);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 2));
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 3));

    // The game is closed ahead of the third level's star flow, which the next start makes up for.
    const int coins = game.Player().CoinCount(), hammers = game.Player().SingleBoosterCount();
    game.Restart([&game] { game.Clocks().Shift(std::chrono::days{1}); });
    EXPECT_EQ(game.Player().CoinCount(), coins);
    EXPECT_EQ(InitScript::GetContinuousLoginDays(), 1);
    ASSERT_NO_FATAL_FAILURE(WinOfferedLevel(game, 4));
    ASSERT_NO_FATAL_FAILURE(ClaimDailyReward(game));

    EXPECT_EQ(game.Player().SingleBoosterCount(), hammers + 1);
    EXPECT_EQ(TextAt(kLevelButton + "/Text"), "Level 5");
    EXPECT_EQ(game.Player().GetPlayerStarTaskData().currentStar, game.Player().GetCurrentStarCount());
    EXPECT_EQ(game.Player().LifeAmount(), 5);
}

}  // namespace
}  // namespace Korvane::Vardelle

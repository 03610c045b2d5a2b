/*
 * Plays the map scene in a simulated game and checks what depends on the date, on the levels won
 * and on teammates' requests for lives. A test builds a MapGame, which opens the map at once, then
 * moves the game's clock and either loads the map again or steps a frame so that the scene sees
 * the new time. Results are read from the player's record, the texts on screen and the calls that
 * the host recorded. Restarts in between show which results must outlive a run.
 */
#include "shell/player/init_script.h"
#include "shell/scenes/loading_manager.h"
#include "ui_meta/chapters/small_level_page.h"
#include "ui_meta/ledger.h"
#include "ui_meta/map/level_select_scene_controller.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

// Looks the controller up on each call, since OpenMap loads the scene anew and a kept reference
// would point into the old one. The map must be open, because the result is dereferenced
// unchecked.
LevelSelectSceneController& Controller() {
    return *FindComponent<LevelSelectSceneController>();
}

TEST(MapScene, CountsAStreakOfDaysAndBreaksItAtAGap) {
    MapGame game;
    // Hours to move on, then the streak expected. Dates count, not full days: after 11 h the
    // streak is 0, and 2 h later it is 1 although only 13 h have passed. Another hour on the same
    // date leaves it at 2, and 48 h skip a date, so it falls to 0.
    const std::pair<std::chrono::hours, int> visits[] = {{11h, 0}, {2h, 1}, {24h, 2}, {1h, 2}, {48h, 0}};
    for (const auto& [later, streak] : visits) {
        game.Clocks().Shift(later);
        game.OpenMap();
        EXPECT_EQ(InitScript::GetContinuousLoginDays(), streak) << "after " << later.count() << " h";
    }
}

TEST(MapScene, OffersTheDailyRewardOnceADayAndOnlyAfterALevel) {
    MapGame game;
    // Asks for the reward, compares the answer with the panel on screen, then loads the map again
    // so that the next call meets a fresh scene.
    const auto check = [&game] {
        const bool shown = Controller().DailyReward();
        EXPECT_EQ(game.Shows(UIType::DailyReward), shown);
        game.OpenMap();
        return shown;
    };
    EXPECT_FALSE(check());

    InitScript::SetPlayedLevel(true);
    // The eighth reward is day 1 again, as the cycle has seven days. The second check of each
    // round falls on the same date and must offer nothing.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_TRUE(check());
        EXPECT_FALSE(check());
        EXPECT_EQ(game.Player().DailyRewardDays(), day);
        // Twelve hours after the first reward are enough for the second, which shows that a new
        // date is needed and not 24 hours.
        game.Clocks().Shift(day == 1 ? 12h : 24h);
    }
    // The last reward now lies ahead of the clock. Turning the clock back must not earn another
    // one.
    game.Clocks().Shift(-72h);
    EXPECT_FALSE(check());
}

// If the stored date were kept as it is, a day ahead, the reward would still be held back 12 hours
// later, when that date arrives. Taken for today, it blocks the call at 11 h and allows it at 12
// h.
TEST(MapScene, TakesADailyRewardDateAfterTodayForToday) {
    MapGame game;
    InitScript::SetPlayedLevel(true);
    game.Player().SetLastDailyRewardDate(LocalNow() + 24h);
    EXPECT_FALSE(Controller().DailyReward());
    game.RestartOnMap();
    // Set again after the restart, so that only the date can decide the two calls below.
    InitScript::SetPlayedLevel(true);
    game.Clocks().Shift(11h);
    EXPECT_FALSE(Controller().DailyReward());
    game.Clocks().Shift(1h);
    EXPECT_TRUE(Controller().DailyReward());
}

TEST(MapScene, BeginsTheDailyRewardsAgainAfterTheLimitOfTheirDayCount) {
    // One more than the largest int would overflow, so that count must begin again at 1. The pair
    // 6 and 7 shows the ordinary step.
    for (const auto& [days, day] : {std::pair{std::numeric_limits<int>::max(), 1}, {6, 7}}) {
        SCOPED_TRACE(days);
        MapGame game{{.player = [days](GameData& data) { data.dailyRewardDays = days; }}};
        InitScript::SetPlayedLevel(true);
        game.Choose(kLevelButton);
        EXPECT_TRUE(game.Shows(UIType::DailyReward));
        game.Restart();
        EXPECT_EQ(game.Player().DailyRewardDays(), day);
    }
}

TEST(MapScene, KeepsADailyRewardThatWasCountedIfTheGameIsKilledOnItsPanel) {
    MapGame game;
    // Taken before the reward, so that its changes hold just the 10 coins of day 1. Day count and
    // coins must both survive the kill; one without the other would lose the reward or pay it
    // twice.
    const Ledger ledger;
    InitScript::SetPlayedLevel(true);
    game.Choose(kLevelButton);
    ASSERT_TRUE(game.Shows(UIType::DailyReward));
    KillAndRestart(game);
    EXPECT_EQ(game.Player().DailyRewardDays(), 1);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 10}}));
}

TEST(MapScene, HidesTheAdvertsAndFreesTheVideoSlotsOnANewDay) {
    MapGame game;
    // A reference into the player's record, read again after each opening of the map. It would not
    // be fit for use across a restart.
    int& plays = game.Player().DictVideoDatas().at(VideoADPosition::Gift).playTimesToday;
    plays = 2;
    // Building the MapGame has already opened the map once, so the calls recorded then are
    // dropped.
    game.host.Forget();
    game.OpenMap();
    EXPECT_EQ(plays, 2);
    EXPECT_THAT(game.host.calls, ElementsAre("HideNative()", "HideBanner()"));

    game.Player().SetRemoveAds(true);
    game.Clocks().Shift(24h);
    game.host.Forget();
    game.OpenMap();
    EXPECT_EQ(plays, 0);
    EXPECT_THAT(game.host.calls, ElementsAre("SetHomeInterstitialFalse()", "HideBanner()"));
}

TEST(MapScene, OffersTheSameLevelForAReplayAndTheNextOnlyIfItIsOpen) {
    MapGame game{{.player = AtLevel(62)}};
    ASSERT_TRUE(LevelLoader::Instance().LoadLevel(61));
    // The flag is set in the callback, where Controller() finds the controller of the newly loaded
    // scene.
    LoadingManager::Instance().LoadScene(Configure::LevelSelect, [] { Controller().onReplay = true; });
    game.Run(2);
    EXPECT_EQ(game.OfferedLevel(), 61);
    // The first press moves from 61 to 62. The second must stay there, as progress ends at 62 and
    // 63 is not open.
    for (int press = 0; press < 2; ++press) {
        Controller().LoadNextLevel();
        EXPECT_EQ(game.OfferedLevel(), 62);
    }
}

TEST(MapScene, JumpsToTheChapterOfALevelThatWasWon) {
    MapGame game{{.player = AtLevel(62)}};
    // Coming from a level is not enough for the jump: without the win flag the page stays shut.
    // With it, the level offered is 62, the one after the level won.
    game.Player().LastedPlayedLevel = 61;
    game.Player().SceneJumpFromLevelPlay = true;
    Controller().AutoJumpScene();
    EXPECT_FALSE(game.Shows(UIType::SmallLevelPage));

    game.Player().SceneJumpByWin = true;
    Controller().AutoJumpScene();
    EXPECT_TRUE(game.Shows(UIType::SmallLevelPage));
    EXPECT_EQ(SmallLevelPage::BigLevelIndex(), 1);
    EXPECT_EQ(game.OfferedLevel(), 62);
}

TEST(MapScene, HandsTheBackKeyToTheHost) {
    MapGame game;
    game.PressKey(Key::Back);
    EXPECT_THAT(game.host.calls, Contains("onBackPressed()"));
}

TEST(Teammates, AskFirstAfterWeeksThenEveryHalfHourAndTheOldestGivesWay) {
    MapGame game;
    std::vector<TeamLivesData>& rows = game.Player().GetTeamLivesData();
    ASSERT_EQ(rows.size(), 1u);
    rows.front().userName = "the oldest";
    // The first request comes at some point between this moment, a second short of 1800 h, and
    // 1899 h and one second.
    game.Clocks().Shift(1800h - 1s);
    game.Step();
    EXPECT_EQ(rows.size(), 1u);
    game.Clocks().Shift(99h + 2s);
    game.Step();
    EXPECT_EQ(rows.size(), 2u);
    game.Clocks().Shift(29min);
    game.Step();
    EXPECT_EQ(rows.size(), 2u);

    // Ten more requests would make 12 rows. The list holds 11, so the first row has to go.
    for (int request = 0; request < 10; ++request) {
        game.Clocks().Shift(32min);
        game.Step();
    }
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_NE(rows.front().userName, "the oldest");
    EXPECT_EQ(TextAt("Buttons/ButtonTeam/Button/ImageTipPop/Text"), "11");
}

TEST(Teammates, AnswerARequestWithFiveLivesAndMayBeAskedAgainAfterFourHours) {
    MapGame game;
    const std::string ask = kPages + "Team/ButtonAskLives";
    game.Choose("Buttons/ButtonTeam/Button");
    Click(game, ask);
    // The second click must add nothing: the one row at the start and the player's own make 2. The
    // badge shows 1, so it leaves the player's own request out.
    Click(game, ask);
    EXPECT_EQ(game.Player().GetTeamLivesData().size(), 2u);
    EXPECT_EQ(TextAt("Buttons/ButtonTeam/Button/ImageTipPop/Text"), "1");

    game.Clocks().Shift(29min);
    game.Step();
    // Four hours less 29 minutes is 3h 31m, and the seconds already played may bring it down to 3h
    // 30m.
    EXPECT_THAT(TextAt(ask + "/Deactive/Text"), testing::MatchesRegex("3h 3[01]m [0-9]+s"));
    EXPECT_TRUE(game.Player().GetLivesData().empty());

    game.Clocks().Shift(32min);
    game.Run(20);
    game.RestartOnMap();
    EXPECT_EQ(TextAt("Buttons/ButtonLives/Button/ImageTipPop/Text"), "5");
    EXPECT_FALSE(ObjectAt(ask + "/Active").IsActive());
    // With the 61 minutes before, this passes four hours.
    game.Clocks().Shift(3h);
    game.Step();
    EXPECT_TRUE(ObjectAt(ask + "/Active").IsActive());
}

TEST(Teammates, MayBeAskedAgainFourHoursAfterAnAskThatLiesADayAhead) {
    MapGame game;
    const std::string ask = kPages + "Team/ButtonAskLives";
    game.Choose("Buttons/ButtonTeam/Button");
    Click(game, ask);
    game.Clocks().Shift(-24h);
    game.Step();
    // The ask now lies 24 h ahead. The wait is held to its full four hours instead of growing to
    // 28.
    EXPECT_EQ(TextAt(ask + "/Deactive/Text"), "4h 0m 0s");

    game.RestartOnMap();
    game.Clocks().Shift(4h);
    game.Step();
    EXPECT_TRUE(ObjectAt(ask + "/Active").IsActive());
}

}  // namespace
}  // namespace Korvane::Vardelle

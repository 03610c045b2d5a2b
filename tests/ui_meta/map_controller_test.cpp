/*
 * Plays the map scene under a clock that the tests move, and checks the login streak, the daily
 * reward, the back key and the requests for lives among teammates. After moving the clock a test
 * loads the map again or steps one frame, as nothing notices the new time before that. Expected
 * values come from the player's record and from the badges on the map's buttons.
 */
#include "shell/player/init_script.h"
#include "ui_meta/map/level_select_scene_controller.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

TEST(MapScene, CountsAStreakOfDaysAndBreaksItAtAGap) {
    MapGame game;
    // The streak goes up with the date, not with 24 hours gone by: 11 h leave it at 0 and 2 h more
    // make it 1. The last step of 48 h misses a date and sets it back to 0.
    const std::pair<std::chrono::hours, int> visits[] = {{11h, 0}, {2h, 1}, {24h, 2}, {1h, 2}, {48h, 0}};
    for (const auto& [later, streak] : visits) {
        game.Clocks().Shift(later);
        game.OpenMap();
        EXPECT_EQ(InitScript::GetContinuousLoginDays(), streak) << "after " << later.count() << " h";
    }
}

TEST(MapScene, OffersTheDailyRewardOnceADayAndOnlyAfterALevel) {
    MapGame game;
    const auto check = [&game] {
        // Found afresh each time, because the OpenMap below replaces the scene and its controller.
        const bool shown = FindComponent<LevelSelectSceneController>()->DailyReward();
        EXPECT_EQ(game.Shows(UIType::DailyReward), shown);
        game.OpenMap();
        return shown;
    };
    EXPECT_FALSE(check());

    InitScript::SetPlayedLevel(true);
    // Day 7 is followed by day 1. Within a round the first check takes the reward and the second,
    // on the same date, gets none.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_TRUE(check());
        EXPECT_FALSE(check());
        EXPECT_EQ(game.Player().DailyRewardDays(), day);
        game.Clocks().Shift(day == 1 ? 12h : 24h);
    }
    // Puts the clock before the last reward, which must not count as a new day.
    game.Clocks().Shift(-72h);
    EXPECT_FALSE(check());
}

TEST(MapScene, HandsTheBackKeyToTheHost) {
    MapGame game;
    game.PressKey(Key::Back);
    EXPECT_THAT(game.host.calls, Contains("onBackPressed()"));
}

TEST(Teammates, AskEveryHalfHourAndTheOldestGivesWay) {
    MapGame game;
    std::vector<TeamLivesData>& rows = game.Player().GetTeamLivesData();
    ASSERT_EQ(rows.size(), 1u);
    rows.front().userName = "the oldest";
    game.Clocks().Shift(29min);
    game.Step();
    EXPECT_EQ(rows.size(), 1u);

    // One row and eleven requests would make 12, one more than the list keeps, so the oldest row
    // drops out.
    for (int request = 0; request < 11; ++request) {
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
    // Asking twice must leave a single row for the player, beside the one that was there.
    Click(game, ask);
    EXPECT_EQ(game.Player().GetTeamLivesData().size(), 2u);
    EXPECT_EQ(TextAt("Buttons/ButtonTeam/Button/ImageTipPop/Text"), "1");

    game.Clocks().Shift(29min);
    game.Step();
    // 4 h less 29 min is 3h 31m, or a little under it after the seconds spent on the clicks.
    EXPECT_THAT(TextAt(ask + "/Deactive/Text"), testing::MatchesRegex("3h 3[01]m [0-9]+s"));
    EXPECT_TRUE(game.Player().GetLivesData().empty());

    game.Clocks().Shift(32min);
    game.Run(20);
    game.RestartOnMap();
    EXPECT_EQ(TextAt("Buttons/ButtonLives/Button/ImageTipPop/Text"), "5");
    EXPECT_FALSE(ObjectAt(ask + "/Active").IsActive());
    // The waits now add up to 4 h 1 min, just past the limit.
    game.Clocks().Shift(3h);
    game.Step();
    EXPECT_TRUE(ObjectAt(ask + "/Active").IsActive());
}

}  // namespace
}  // namespace Korvane::Vardelle

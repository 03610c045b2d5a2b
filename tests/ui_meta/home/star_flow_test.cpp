/*
 * Follows what the map does after a win: stars fly to the chest, the next level opens and is
 * offered, or the trophy is paid after level 300. A test gets there by seeding stars for the
 * current level with AtLevel, or by MarkLevelWon and a new load of the map. Progress is saved
 * along the way, so tests close the game at different moments and expect the restarted flow to
 * finish the work without crediting it twice.
 */
#include "shell/player/init_script.h"
#include "ui_meta/map/level_select_scene_controller.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

// Covers the flow up to the point where the next level is offered.
constexpr double kWholeFlow = 4;

int ChestStars() {
    return MapGame::Player().GetPlayerStarTaskData().currentStar;
}

/// Loads the map as the win panel does.
void ComeBackFromWin(MapGame& game) {
    // The listener sets the flag as soon as the scene is loaded, so that the controller finds it
    // when its flow begins. It is removed afterwards, or later loads of the map would count as
    // wins too.
    const Ref<SceneObject> owner = game.Player().Object();
    SceneLoaded().Add(owner,
                      [](std::string_view) { FindComponent<LevelSelectSceneController>()->win = true; });
    game.OpenMap();
    SceneLoaded().Remove(owner);
}

TEST(StarFlow, FillsTheChestOpensTheNextLevelAndOffersIt) {
    MapGame game{{.player = AtLevel(5, 3)}};
    // At this point the stars have landed, but the level has not risen and the page still blocks
    // input. The remaining 0.6 seconds complete the flow.
    game.Run(3.4);
    EXPECT_EQ(TextAt(kPages + "Home/ChestRed/UnComplete/Text"), "3/20");
    EXPECT_EQ(game.Player().LevelProgress(), 5);
    EXPECT_FALSE(CanReach(ObjectAt(kPages + "Home/BG")));

    game.Run(0.6);
    EXPECT_EQ(TextAt(kLevelButton + "/Text"), "Level 6");
    EXPECT_EQ(ChestStars(), 3);
    EXPECT_EQ(game.OfferedLevel(), 6);
}

TEST(StarFlow, CreditsAWinOnceWheneverTheGameIsClosed) {
    // The moments are spread over the flow, with the save written at each. A win credited twice
    // would show as 6 stars or as level 7.
    for (const double closedAfter : {0.1, 1.9, 3.0, 3.75}) {
        SCOPED_TRACE(closedAfter);
        MapGame game{{.player = AtLevel(5, 3)}};
        game.Run(closedAfter);
        game.Player().SaveData();
        game.RestartOnMap();
        game.Run(kWholeFlow);
        EXPECT_EQ(game.Player().LevelProgress(), 6);
        EXPECT_EQ(ChestStars(), 3);
    }
}

TEST(StarFlow, FollowsAWinWithoutStarsButNotAReplay) {
    MapGame game{{.player = AtLevel(5)}};
    // Level 2 is behind a player on level 5, so winning it again moves nothing. Level 5 is the
    // current one, and its win counts even with no stars.
    InitScript::MarkLevelWon(2);
    ComeBackFromWin(game);
    game.Run(kWholeFlow);
    EXPECT_EQ(game.Player().LevelProgress(), 5);
    EXPECT_EQ(ChestStars(), 0);

    InitScript::MarkLevelWon(5);
    game.RestartOnMap();
    game.Run(kWholeFlow);
    EXPECT_EQ(game.Player().LevelProgress(), 6);
}

TEST(StarFlow, AnnouncesANewEpisodeAheadOfTheOfferAlsoWithAFullChest) {
    // With 20 stars the chest is already full, which must not hold up the announcement or lose the
    // two new stars: 22 are expected.
    for (const int inChest : {0, 20}) {
        SCOPED_TRACE(inChest);
        MapGame game{{.player = [inChest](GameData& data) {
            AtLevel(20, 2)(data);
            data.playerStarTaskData.currentStar = inChest;
        }}};
        game.Run(kWholeFlow);
        EXPECT_TRUE(FindObject("Creature1"));
        EXPECT_EQ(game.OfferedLevel(), 0);
        game.Choose("UIPanelEpisodeUnlock/Content/ButtonContinue");
        EXPECT_EQ(game.OfferedLevel(), 21);

        game.Restart();
        EXPECT_EQ(ChestStars(), inChest + 2);
    }
}

TEST(StarFlow, IsNotStartedByAPlayersSpaceKey) {
    for (const bool developer : {false, true}) {
        MapGame game{{.engine = {.developerRun = developer}}};
        game.PressKey(Key::Space);
        game.Run(kWholeFlow);
        // The key acts as a win only in a developer's run, which takes level 1 to 2.
        EXPECT_EQ(game.Player().LevelProgress(), developer ? 2 : 1);
    }
}

TEST(StarFlow, IsNotStartedByASpaceInAName) {
    MapGame game{{.engine = {.developerRun = true}}};
    // The open name page must keep the key to itself, even in a run where it would start the flow.
    UIManager::Instance().ShowPanel(UIType::ChangeNamePage);
    game.PressKey(Key::Space);
    game.Run(kWholeFlow);
    EXPECT_EQ(game.Player().LevelProgress(), 1);
}

TEST(Trophy, NeedsAWinOfTheLastLevel) {
    MapGame game{{.player = AtLevel(300)}};
    InitScript::MarkLevelWon(299);
    ComeBackFromWin(game);
    EXPECT_FALSE(game.Shows(UIType::UIPanelTrophy));
}

TEST(Trophy, PaysOnceEvenIfTheGameIsClosedFirstAndLeavesAfterThePopup) {
    MapGame game{{.player = AtLevel(300, 1)}};
    const int coins = game.Player().CoinCount(), hammers = game.Player().SingleBoosterCount();
    // Closes the game before the reward has been collected, so the next start has to show the
    // trophy again.
    game.Run(0.5);
    game.RestartOnMap();
    game.Run(2);
    game.Choose("PanelVideoReward/Content/Button");
    game.Run(1);
    EXPECT_FALSE(game.Shows(UIType::UIPanelTrophy));

    // Another start must not pay again. The level stays at 300, as there is none after it.
    game.RestartOnMap();
    game.Run(2);
    EXPECT_EQ(game.Player().CoinCount(), coins + 5000);
    EXPECT_EQ(game.Player().SingleBoosterCount(), hammers + 5);
    EXPECT_EQ(game.Player().GameBeforeItemRainbow(), 5);
    EXPECT_EQ(game.Player().LevelProgress(), 300);
}

}  // namespace
}  // namespace Korvane::Vardelle

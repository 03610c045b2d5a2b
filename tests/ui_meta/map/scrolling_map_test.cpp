/*
 * Puts the level list and the bars of the map on the canvas in place of the home page and works
 * them by clicks, keys and typed text. Each test builds a MapGame, places one or more templates,
 * and then reads which level or panel is offered, what the player owns, or which scene is current.
 * Loading the map again drops the placed templates, so they have to be placed once more
 * afterwards.
 */
#include "engine/ui/controls/toggle.h"
#include "shell/startup/game_driver.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

const std::string kList = "UISelectLevel/Scroll View/Viewport/Content/";
const std::string kGroupPages = "Groups/SmallLevelGroup/Content/";

/// Puts a template in the home page's place.
void PlaceOnMap(MapGame& game, std::string_view name) {
    // Tests call this more than once to have several templates side by side, so hiding a page that
    // is already gone has to be harmless.
    UIManager::Instance().HidePanel(UIType::GameMainPage, true);
    Instantiate(fmt::format("Prefabs/UI/{}", name), UIManager::GetCanvas());
    game.Run(0.2);
}

TEST(ScrollingMap, OpensAtThePlayersRowAndOffersALevelOnlyWithALife) {
    // Near the start, in the middle and far down the list. The test never scrolls, so the list
    // itself has to open at the player's row.
    for (const int level : {2, 150, 299}) {
        MapGame game{{.player = AtLevel(level)}};
        PlaceOnMap(game, "UISelectLevel");
        // The row after the player's level is still locked and must offer nothing.
        game.Choose(kList + fmt::format("Level{}", level + 1));
        EXPECT_EQ(game.OfferedLevel(), 0);
        game.Choose(kList + fmt::format("Level{}", level));
        EXPECT_EQ(game.OfferedLevel(), level);

        game.PressKey(Key::Back);
        // The same row that was offered a moment ago now leads to the panel for buying lives.
        game.Player().SetLifeAmount(0);
        game.Run(1);
        game.Choose(kList + fmt::format("Level{}", level));
        EXPECT_EQ(game.OfferedLevel(), 0);
        EXPECT_TRUE(game.Shows(UIType::BuyLife));
    }
}

TEST(ScrollingMap, OffersALevelThatOpensWhileItIsShown) {
    MapGame game;
    PlaceOnMap(game, "UISelectLevel");
    // Progress changes after the list was built, so the row has to follow the record without being
    // placed again.
    game.Player().SetLevelProgress(2);
    game.Choose(kList + "Level2");
    EXPECT_EQ(game.OfferedLevel(), 2);
}

TEST(ScrollingMap, AndItsTopBarEachPayTheirOwnCoinsForAVideo) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"UISelectLevel", "Top/ButtonFreeCoin", 30},
        {"UITopLevelSelect", "UITopLevelSelect/ButtonFreeCoin", 100}};
    for (const auto& [name, button, coins] : cases) {
        MapGame game;
        // Set before the template is placed, so that a video is on hand when the button first
        // appears.
        game.host.hasVideo = true;
        PlaceOnMap(game, name);
        const int before = game.Player().CoinCount();
        Click(game, button);
        // The player is away from the game while the video runs; the coins are counted after the
        // return.
        game.LeaveFor(std::chrono::seconds{30});
        game.Run(2);
        EXPECT_EQ(game.Player().CoinCount(), before + coins);
    }
}

TEST(ScrollingMap, ComesBackToThePageOfTheLastLevelAndReturnsStepByStep) {
    MapGame game{{.player = AtLevel(300)}};
    PlaceOnMap(game, "UISelectLevel");
    game.Choose("Groups/ButtonNext");
    game.Choose("Groups/LevelGroup/Content/Group1");
    game.Choose("Groups/ButtonNext");
    game.Choose(kGroupPages + "Page1/Level65");
    EXPECT_EQ(game.OfferedLevel(), 65);

    game.Player().lastPlayedLevelNumber = 290;
    game.OpenMap();
    PlaceOnMap(game, "UISelectLevel");
    // A page holds 12 levels, so the one opened for level 290 can also show level 300.
    EXPECT_TRUE(CanReach(ObjectAt(kGroupPages + "Page0/Level300")));
    EXPECT_EQ(ObjectAt(kGroupPages + "Page0").ChildCount(), 12);

    // The first return goes from the page to the groups, the second leaves for the splash scene.
    game.Choose("Top/ButtonReturn");
    EXPECT_TRUE(CanReach(ObjectAt("Groups/LevelGroup/Content/Group6")));
    Click(game, "Top/ButtonReturn");
    EXPECT_EQ(CurrentSceneName(), kSplashScene);
}

TEST(ScrollingMap, GoesStraightIntoALevelThatExistsAndTakesNoSecondOrder) {
    MapGame game;
    PlaceOnMap(game, "UISelectLevel");
    PlaceOnMap(game, "ButtonLevelSelectItem");
    Click(game, "UISelectLevel/InputField");
    // There is no level 700, so the button must not start a load. One Backspace turns the text
    // into 70, which exists.
    game.Type("700");
    Click(game, "UISelectLevel/InputField/Button");
    EXPECT_FALSE(LevelLoader::Instance().loading);

    Click(game, "UISelectLevel/InputField");
    game.PressKey(Key::Backspace);
    Click(game, "UISelectLevel/InputField/Button");
    // A second order while level 70 is already on its way must not replace it.
    Click(game, "ButtonLevelSelectItem");
    game.RunUntilScene(Configure::LevelPlay);
    EXPECT_EQ(LevelLoader::Instance().Current().level, 70);
}

TEST(MapBars, OpenOnePanelAtATimeAndCanAlwaysCloseTheShop) {
    MapGame game;
    PlaceOnMap(game, "UITopLevelSelect");
    game.Choose("UITopLevelSelect/Coin/Button");
    // The coin button opens the shop only once the bottom bar is there too, as the same click
    // below shows.
    EXPECT_FALSE(game.Shows(UIType::Store));

    PlaceOnMap(game, "UIBottomLevelSelect");
    game.Choose("UITopLevelSelect/Coin/Button");
    EXPECT_TRUE(game.Shows(UIType::Store));
    game.Choose("Toggles/Rank");
    // Choosing the open tab again must neither close its panel nor switch its toggle off.
    game.Choose("Toggles/Rank");
    EXPECT_TRUE(game.Shows(UIType::Rank) && !game.Shows(UIType::Store));
    EXPECT_TRUE(ObjectAt("Toggles/Rank").Get<Toggle>()->IsOn());
    game.Choose("Toggles/Map");
    EXPECT_FALSE(game.Shows(UIType::Rank));
}

}  // namespace
}  // namespace Korvane::Vardelle

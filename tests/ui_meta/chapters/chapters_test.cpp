/*
 * Walks from the map to the chapter list and on to one chapter's page, and checks counts, locks,
 * stars, the levels offered and the gift for stars. OpenChapter starts from the home page and
 * gives the chapter page time to come in. Chapters hold 60 levels each, and a page numbers its
 * cells from 1, so Cell(2) in chapter 2 is level 62.
 */
#include "engine/ui/canvas_group.h"
#include "ui_meta/chapters/small_level_page.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

std::string Card(int chapter) {
    return fmt::format("BigLevelPage/Content/Chapters/Chapter{}/Button", chapter);
}

std::string Cell(int number) {
    return fmt::format("SmallLevelPage/Levels/Scroll View/Viewport/Content/Level{}", number);
}

void OpenChapter(MapGame& game, int chapter) {
    game.Choose(kPages + "Home/BG");
    game.Choose(Card(chapter));
    game.Run(0.6);
}

TEST(Chapters, CountTheirOwnLevelsAndOpenWithTheEpisodes) {
    // The player's level is the next to play, so level 21 shows 20 finished. Level 300 means 299
    // finished, which is four full chapters and 59. A dash is a locked chapter, while an open one
    // can still read 0/60.
    const std::pair<int, std::string_view> cases[] = {{1, "0/60 - - - - "},
                                                      {21, "20/60 0/60 - - - "},
                                                      {61, "60/60 0/60 0/60 0/60 - "},
                                                      {300, "60/60 60/60 60/60 60/60 59/60 "}};
    for (const auto& [level, expected] : cases) {
        MapGame game{{.player = AtLevel(level)}};
        game.Choose(kPages + "Home/BG");
        std::string shown;
        for (int chapter = 1; chapter <= 5; ++chapter) {
            const bool locked = ObjectAt(Card(chapter) + "/Lock").IsActive();
            shown += locked ? "- " : TextAt(Card(chapter) + "/Slider/Text") + " ";
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(Chapters, ALockedOneStaysShutAndThePageCanBeClosed) {
    MapGame game;
    OpenChapter(game, 2);
    EXPECT_FALSE(game.Shows(UIType::SmallLevelPage));
    game.Choose("BigLevelPage/Content/ButtonClose");
    EXPECT_TRUE(CanReach(ObjectAt(kLevelButton)));
}

TEST(ChapterPage, OffersOpenLevelsWithTheirStarsAndLeadsBackHome) {
    MapGame game{{.player = AtLevel(63)}};
    OpenChapter(game, 2);
    // The index counts from zero, the cards from one.
    EXPECT_EQ(SmallLevelPage::BigLevelIndex(), 1);
    EXPECT_FALSE(game.Shows(UIType::GameMainPage) || game.Shows(UIType::BigLevelPage));
    const SceneObject& stars = ObjectAt(Cell(1) + "/level/Starts");
    EXPECT_TRUE(stars.Child(1)->Find("show")->IsActive());
    EXPECT_FALSE(stars.Child(2)->Find("show")->IsActive());

    // Cell 4 is level 64, past the player's 63, so nothing is offered.
    game.Choose(Cell(4) + "/level");
    EXPECT_EQ(game.OfferedLevel(), 0);
    game.Choose(Cell(2) + "/level");
    EXPECT_EQ(game.OfferedLevel(), 62);

    game.Choose("PanelLevelInfo/Content/ButtonClose");
    game.Choose("TopBar/Frame/Button-Back");
    EXPECT_FALSE(UIManager::Instance().ExistPanel(UIType::SmallLevelPage));
    EXPECT_TRUE(CanReach(ObjectAt(kLevelButton)));
}

TEST(ChapterPage, OpensAtTheNewestLevel) {
    MapGame game{{.player = AtLevel(300)}};
    OpenChapter(game, 5);
    // Cell 60 of chapter 5 is level 4 * 60 + 60 = 300, and it is pressed without any scrolling
    // here first.
    game.Choose(Cell(60) + "/level");
    EXPECT_EQ(game.OfferedLevel(), 300);
}

TEST(ChapterPage, IsRedrawnWhenItIsShownAgain) {
    MapGame game{{.player = AtLevel(62)}};
    game.Choose(kPages + "Home/BG");
    Click(game, Card(3));
    // The page is left only 0.2 seconds after the press, against the 0.6 that OpenChapter allows,
    // so early in its opening.
    game.Run(0.2);
    game.Choose("TopBar/Frame/ButtonCoin/Button-AddCoin");
    game.Choose("Buttons/ButtonHome/Button");

    OpenChapter(game, 1);
    EXPECT_EQ(ObjectAt(Cell(60)).Get<CanvasGroup>()->alpha, 1);
    game.Choose(Cell(3) + "/level");
    EXPECT_EQ(game.OfferedLevel(), 3);
}

TEST(ChapterPage, TradesStarsForAGiftWhichEmptiesTheRedChest) {
    MapGame game{{.player = [](GameData& data) { data.playerStarTaskData.currentStar = 25; }}};
    OpenChapter(game, 1);
    EXPECT_EQ(TextAt("Button-Box/Text"), "25/20");
    game.Choose("SmallLevelPage/Button-Box");
    game.Choose("StarsRewardPage/Content/ButtonOK");
    game.Run(1);
    game.Choose("PanelVideoReward/Content/Button");
    // The gift takes 20 of the 25 stars, and the remaining 5 no longer fill the chest.
    EXPECT_EQ(TextAt("Button-Box/Text"), "5/20");

    game.Choose("TopBar/Frame/Button-Back");
    EXPECT_FALSE(ObjectAt(kPages + "Home/ChestRed/Complete").IsActive());
}

}  // namespace
}  // namespace Korvane::Vardelle

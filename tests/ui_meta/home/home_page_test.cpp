/*
 * Exercises the home map: its tabs, top bar counters, episode backdrops, settings and renaming,
 * mostly as a player would by clicks, drags and typing. Tests seed the save through MapGame's
 * options, act on the running map, and then read both the shown text and the player's data. The
 * two can differ on purpose: a reward is credited when it is taken, but its counter moves only
 * when the flying icon lands. Several tests therefore check the counter in between and restart at
 * the end to see what was really saved.
 */
#include <chrono>

#include "content/scenery/creatures.h"
#include "content/scenery/places.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "shell/player/init_script.h"
#include "shell/scenes/loading_manager.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/ledger.h"
#include "ui_meta/lives/lives_items.h"
#include "ui_meta/map_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The map scene must be loaded, because the result of the search is dereferenced without a check.
GameMainPage& HomePage() {
    return *FindComponent<GameMainPage>();
}

/// The page that fills the screen, if its tab is the one that is raised.
std::string PageInView() {
    // Both signs are needed, since the page and the raised tab could disagree. While a slide is
    // under way no page is centred within one unit of x = 240, and the result is empty.
    for (std::string name : {"Lives", "Shop", "Home", "Team", "Task"}) {
        const bool centred = std::abs(ScreenCenterOf(ObjectAt(kPages + name)).x - 240) < 1;
        if (centred && ObjectAt("Buttons/Button" + name + "/Rect2").IsActive()) return name;
    }
    return "";
}

TEST(HomePage, ShowsTheNewestLevelInItsEpisodeAndOffersIt) {
    // Levels 20 and 21 lie on either side of the first change of episode. The star text follows
    // from two stars for each level before the current one, so level 150 shows 298/900.
    for (const auto& [level, episode] : {std::pair{1, 0}, {20, 0}, {21, 1}, {150, 5}, {300, 8}}) {
        MapGame game{{.player = AtLevel(level)}};
        EXPECT_EQ(TextAt(kLevelButton + "/Text"), fmt::format("Level {}", level));
        EXPECT_EQ(TextAt("TopBarPage/Frame/ButtonStar/Text"), fmt::format("{}/900", 2 * (level - 1)));
        EXPECT_EQ(ObjectAt(kPages + "Home/BG").Get<Image>()->sprite, EpisodeBackdrops()[episode]);
        game.Choose(kLevelButton);
        EXPECT_EQ(game.OfferedLevel(), level);
    }
}

TEST(HomePage, ShowsAStarTotalThatStopsAtTheLimitOfItsNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // The second list would pass the upper limit at its second entry and the third list the lower
    // one, so the sum has to be held at the limit as it is added up.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{3, 2}, "5/900"},
        {{kMost, 3, kMost}, "2147483647/900"},
        {{kLeast, -1}, "-2147483648/900"},
    };
    for (const auto& [stars, shown] : cases) {
        SCOPED_TRACE(shown);
        MapGame game{{.player = [&stars](GameData& data) {
            // The list has one entry for each level already won, so three entries put the player
            // on level 4.
            data.levelProgress = static_cast<int>(stars.size()) + 1;
            data.levelStarList = stars;
        }}};
        EXPECT_EQ(TextAt("TopBarPage/Frame/ButtonStar/Text"), shown);
    }
}

TEST(HomePage, WrapsAnEpisodeBeyondTheLastRoundAndKeepsItsFish) {
    MapGame game;
    // The reference turns false if the fish is destroyed. One past the last episode wraps to
    // episode 0, which is on view already, so the same fish must live on.
    const Ref<SceneObject> fish = HomePage().SceneFishRoot->Child(0);
    HomePage().ChangeSceneBGAndFish(kEpisodeCount);
    game.Step();
    EXPECT_TRUE(fish);
    // Wrapping also works downwards: -1 is the last episode.
    HomePage().ChangeSceneBGAndFish(-1);
    EXPECT_EQ(ObjectAt(kPages + "Home/BG").Get<Image>()->sprite, EpisodeBackdrops().back());
}

TEST(HomePage, HasTheNextPlaceDecodedAheadOnlyOnTheLastLevelOfAnEpisode) {
    for (const auto& [level, ahead] : {std::pair{19, false}, {20, true}}) {
        MapGame game{{.player = AtLevel(level), .engine = {.drawsEveryFrame = true}}};
        // The three pictures that episode 1 brings into view: its backdrop, its episode picture
        // and its creature.
        const std::vector<const Page*> kelp{EpisodeBackdrops()[1]->page, EpisodePicture(1)->page,
                                            Load<Sprite>(EpisodeCreature(1)->spritePath)->page};
        // The decode takes its time on another thread.
        const auto start = std::chrono::steady_clock::now();
        // Real time is used because the game's clock does not drive the other thread. When the
        // pages are expected, the loop ends as soon as all three are ready and 10 seconds is only
        // the limit. When they are not, it waits the full second to give an unwanted decode the
        // chance to show up.
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds{ahead ? 10 : 1} &&
               !std::ranges::all_of(kelp, &Page::AwaitsDraw)) {
            game.Step();
        }
        for (const Page* page : kelp) EXPECT_EQ(page->AwaitsDraw(), ahead) << level << " " << page->File();
        if (!ahead) continue;

        // Reaching level 21 puts the prepared backdrop on the screen, and being drawn ends its
        // wait.
        HeadlessGame::Player().SetLevelProgress(21);
        game.Step();
        EXPECT_EQ(ObjectAt(kPages + "Home/BG").Get<Image>()->sprite, EpisodeBackdrops()[1]);
        EXPECT_FALSE(kelp.front()->AwaitsDraw());
    }
}

TEST(HomePage, TurnsByTabSwipeAndCoinButton) {
    MapGame game;
    EXPECT_EQ(PageInView(), "Home");
    // A drag of 25 units is too short and the page slides back. One of 100 units to the left turns
    // to the next tab on the right.
    game.Drag({300, 400}, {275, 400});
    game.Run(1);
    EXPECT_EQ(PageInView(), "Home");
    game.Drag({300, 400}, {200, 400});
    game.Run(1);
    EXPECT_EQ(PageInView(), "Team");
    game.Choose("Buttons/ButtonLives/Button");
    EXPECT_EQ(PageInView(), "Lives");
    game.Choose("TopBarPage/Frame/ButtonCoin/ButtonAdd");
    EXPECT_EQ(PageInView(), "Shop");
}

TEST(HomePage, JumpsToATabFromUnderThePreLevelPanelOrBeforeItExists) {
    MapGame game;
    game.Choose(kLevelButton);
    // The jump must also close the panel, which is why no level is offered afterwards.
    GameMainPage::JumpTo(HomeTab::Shop);
    game.Run(1);
    EXPECT_EQ(game.OfferedLevel(), 0);
    EXPECT_EQ(PageInView(), "Shop");

    // The callback asks for the tab while the scene is still loading, so the request has to be
    // kept until there is a page to carry it out.
    LoadingManager::Instance().LoadScene(Configure::LevelSelect, [] { GameMainPage::JumpTo(HomeTab::Team); });
    game.Run(2);
    EXPECT_EQ(PageInView(), "Team");
}

constexpr const char* kCoinCounter = "TopBarPage/Frame/ButtonCoin/Text";
constexpr const char* kLifeCounter = "TopBarPage/Frame/BarLife/Icon/Text";

/// Brings the tab into view and presses the button of the cell that shows that name.
template <class Cell>
void PressInCell(MapGame& game, HomeTab tab, std::string_view name, Ref<Button> Cell::*button) {
    // The tab has to finish its slide first, or the cell's button would not be where a click can
    // reach it. The pointer to member lets one helper serve different kinds of cell, as long as
    // they have a textUserName.
    GameMainPage::JumpTo(tab);
    game.Run(1.5);
    for (const Ref<Cell>& cell : FindComponents<Cell>()) {
        if (cell->textUserName->GetText() == name) return Click(game, ((*cell).*button)->Object());
    }
    FAIL() << "no cell shows " << name;
}

TEST(HomePage, PaysWhatFliesToTheTopBarOnceAsItIsTakenAndCountsItUpAsItLands) {
    // Each row names the counter to watch, the exact gain, and what must be left in both lists.
    // Taking Bo's life empties the received list, while helping Ann raises her count from 2 to 3
    // and marks her as helped.
    const struct {
        const char* name;
        std::function<void(MapGame&)> take;
        const char* counter;
        Amounts paid;
        std::size_t livesLeft;
        TeamLivesData ann;
    } takings[] = {
        {"a received life",
         [](MapGame& game) { PressInCell(game, HomeTab::Lives, "Bo", &LivesItem::buttonGet); },
         kLifeCounter,
         {{"Life", 1}},
         0,
         {"Ann", 2}},
        {"help for a teammate",
         [](MapGame& game) { PressInCell(game, HomeTab::Team, "Ann", &TeamLivesItem::btnHelp); },
         kCoinCounter,
         {{"Coin", 1}},
         1,
         {"Ann", 3, true}},
    };
    // Ways to stop the icon before it lands. None of them may lose the payment or make it twice.
    const std::pair<const char*, std::function<void(MapGame&)>> endings[] = {
        {"landing", [](MapGame&) {}},
        {"page hidden", [](MapGame&) { UIManager::Instance().HidePanel(UIType::GameMainPage, false); }},
        {"map reopened", [](MapGame& game) { game.OpenMap(); }},
        {"quit", [](MapGame& game) { game.Restart(); }},
        {"kill", [](MapGame& game) { KillAndRestart(game); }},
    };
    for (const auto& [taking, take, counter, paid, livesLeft, ann] : takings) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(fmt::format("{}, then {}", taking, ending));
            MapGame game{{.player = [](GameData& data) {
                // Coins and lives both start at 2, so either counter must read "2" in flight and
                // "3" at the end.
                data.coinCount = data.lifeAmount = 2;
                data.livesData = {{"Bo"}};
                data.teamLivesDatas = {{"Ann", 2}};
            }}};
            const Ledger ledger;
            take(game);
            game.Run(0.3);
            EXPECT_EQ(TextAt(counter), "2") << "it is still on its way";
            end(game);
            game.Run(1.5);
            // Starting again makes the last checks read the saved state instead of what the
            // interrupted page still had in memory.
            game.RestartOnMap();
            EXPECT_EQ(ledger.Changes(), paid);
            EXPECT_EQ(TextAt(counter), "3");
            EXPECT_EQ(game.Player().GetLivesData().size(), livesLeft);
            EXPECT_EQ(game.Player().GetTeamLivesData().at(0), ann);
        }
    }
}

// A taken life and a recovered life compete for the one free place. The stock must be 5 and not 6,
// and the counter must stay at 4 until the icon lands, even though the stock is full by then.
TEST(HomePage, CountsALifeUpWhenItLandsWhateverTheWaitGivesMeanwhile) {
    MapGame game{{.player = [](GameData& data) {
        data.lifeAmount = 4;
        data.livesData = {{"Bo"}};
    }}};
    game.Player().SetLastLifeDownTime(LocalNow());
    PressInCell(game, HomeTab::Lives, "Bo", &LivesItem::buttonGet);
    // One second past the interval, so that the wait has surely given its life while the other is
    // in flight.
    game.Clocks().Shift(std::chrono::seconds{GameDataManager::LifeRecoveryTime + 1});
    game.Step(2);
    EXPECT_EQ(TextAt(kLifeCounter), "4");
    EXPECT_EQ(game.Player().LifeAmount(), 5);
    game.Run(1);
    EXPECT_EQ(TextAt(kLifeCounter), "5");
    EXPECT_EQ(game.Player().LifeAmount(), 5);
    EXPECT_THAT(game.Player().GetLivesData(), IsEmpty());
}

TEST(HomePage, OffersFreeCoinsOnlyWithAVideoReady) {
    MapGame game;
    const std::string button = kPages + "Lives/WatchVideo/Button";
    EXPECT_FALSE(ObjectAt(button).IsActive());
    game.host.hasVideo = true;
    // The map is opened again so that the button is set up with a video available.
    game.OpenMap();
    const int coins = game.Player().CoinCount();
    game.Choose("Buttons/ButtonLives/Button");
    Click(game, button);
    // Stands for the time that the player spends in the video, after which the reward is due.
    game.LeaveFor(std::chrono::seconds{30});
    game.Run(2);
    EXPECT_THAT(game.host.calls, Contains("Use(video_main)"));
    EXPECT_EQ(InitScript::GetFreeCoinsVideoTimesSomeday(LocalNow()), 1);
    EXPECT_EQ(game.Player().CoinCount(), coins + 30);
}

TEST(HomePage, LetsADeveloperOfferAnyLevelThatExists) {
    GlobalData flags;
    flags.UseCheatUI = true;
    // Level 0 does not exist and nothing is offered, while 999 is brought down to the last level,
    // 300.
    for (const auto& [typed, offered] : {std::pair{"0", 0}, {"77", 77}, {"999", 300}}) {
        MapGame game{{.flags = flags}};
        Click(game, "GameMainPage/InputFieldLevelSelect");
        game.Type(typed);
        game.Choose("GameMainPage/ButtonTestEnterLevel");
        EXPECT_EQ(game.OfferedLevel(), offered);
    }
}

TEST(Settings, SwitchesKeepTheirStateAndQuitAsksTheHost) {
    MapGame game;
    const auto musicFace = [] { return ObjectAt("SettingPage/Content/ButtonMusic").Get<Image>()->sprite; };
    game.Choose("TopBarPage/Frame/ButtonSetting");
    // Kept as a pointer to compare with the face after the panel is reopened, which shows that the
    // button is drawn from the stored setting.
    const Sprite* on = musicFace();
    game.Choose("SettingPage/Content/ButtonMusic");
    game.Choose("SettingPage/Content/ButtonQuit");
    EXPECT_THAT(game.host.calls, Contains("onBackPressed()"));
    EXPECT_FALSE(game.Shows(UIType::SettingPage));

    game.Choose("TopBarPage/Frame/ButtonSetting");
    EXPECT_TRUE(AudioManager::Instance().BgmOff());
    EXPECT_FALSE(AudioManager::Instance().SoundOff());
    EXPECT_NE(musicFace(), on);
}

TEST(Renaming, RefusesAnEmptyNameAndKeepsAnyOtherAsTyped) {
    MapGame game;
    game.Choose("Buttons/ButtonLives/Button");
    game.Choose(kPages + "Lives/PlayerInfo/Button");
    game.Choose("ChangeNamePage/Content/InputField");
    // Typing and deleting a letter leaves a field that has been edited but is empty. The name is
    // refused and the page stays open, so the next attempt can use the same field.
    game.Type("x");
    game.PressKey(Key::Backspace);
    game.Choose("ChangeNamePage/Content/Button");
    EXPECT_EQ(game.Player().Username(), "You");

    game.Choose("ChangeNamePage/Content/InputField");
    game.Type(" Zoë of the deep sea");
    game.Choose("ChangeNamePage/Content/Button");
    EXPECT_FALSE(game.Shows(UIType::ChangeNamePage));
    game.RestartOnMap();
    // The name is cut to 12 characters, with ë counted as one although it takes two bytes in
    // UTF-8. The space in front and the one at the cut are kept.
    EXPECT_EQ(TextAt(kPages + "Lives/PlayerInfo/Button/Text"), " Zoë of the ");
}

}  // namespace
}  // namespace Korvane::Vardelle

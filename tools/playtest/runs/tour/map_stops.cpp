/*
 * Each function here takes a Visit, brings the game to a screen of the start-up, the home page or
 * the map, and saves pictures on the way. MapStops pairs the functions with names, and the runner
 * calls each with a new Visit, so a stop sets up its own player and need not restore it. Choose,
 * Open and Await let the game settle before they return, which is why a picture can follow them
 * directly; where Step or Run stands instead, the timing is the stop's own.
 */
#include <fmt/core.h>

#include "app/host/desktop_host.h"
#include "engine/scene/scene.h"
#include "engine/storage/unsaved_work.h"
#include "headless/game/navigator.h"
#include "host/sdk_json.h"
#include "playtest/runs/tour/stops.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/init_script.h"
#include "shell/scenes/loading_manager.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr int kLastLevel = GameDataManager::totalLevelNum;

/// Opens the map as the win of that level does.
void ComeBackFromWin(Visit& visit, int level) {
    Visit::Reach(level);
    // Reach(20) leaves 19 entries and level 20 as the newest. The entry added here is that of
    // level 20 itself, while the progress stays at 20.
    Visit::Player().LevelStarList().push_back(3);
    LoadScene(Configure::LevelSelect);
    // A single step, not the two seconds of OpenMap, so that what follows the arrival can still be
    // filmed or awaited.
    visit.Step();
}

void PlaceOnMap(Visit& visit, std::initializer_list<std::string_view> templates) {
    visit.OpenMap();
    UIManager::Instance().HidePanel(UIType::GameMainPage, true);
    for (const std::string_view name : templates) {
        Instantiate(fmt::format("Prefabs/UI/{}", name), UIManager::GetCanvas());
    }
    visit.Run(1);
}

void Splash(Visit& visit) {
    visit.Run(1);
    visit.Shoot();
}

void SplashReady(Visit& visit) {
    Navigator{visit}.WaitFor("UISplash/Panel/ButtonStart");
    visit.Run(0.3);
    visit.Shoot();
}

void Loading(Visit& visit) {
    LoadingManager::Instance().LoadScene(Configure::LevelSelect);
    visit.Run(0.3);
    visit.Shoot();
}

void ShootTabs(Visit& visit) {
    using enum HomeTab;
    // Only the first pair spells out its type, from which the list takes the type of the rest.
    for (const auto& [tab, name] :
         {std::pair{Home, "home"}, {Lives, "lives"}, {Shop, "shop"}, {Team, "team"}, {Task, "tasks"}}) {
        Navigator{visit}.OpenTab(tab);
        visit.Shoot(name);
    }
}

void NewPlayersTabs(Visit& visit) {
    Visit::Reach(1);
    visit.OpenMap();
    ShootTabs(visit);
}

/// The longest name and the largest numbers.
void VeteransTabs(Visit& visit) {
    GameDataManager& player = Visit::Player();
    Visit::Reach(kLastLevel);
    player.SetUsername("WWWWWWWWWWWW");
    player.SetCoinCount(9999999);
    player.SetLivesData({{"Marina"}, {"Finn"}, {"Coralie"}});
    player.GetPlayerStarTaskData().currentStar = player.GetPlayerStarTaskData().targetStar;
    InitScript::SetInfiniteLifeTime(5);
    visit.host.hasVideo = true;
    visit.OpenMap();
    ShootTabs(visit);
}

void Episodes(Visit& visit) {
    for (int level = 1, shown = -1; level <= kLastLevel; ++level) {
        Visit::Player().SetLevelProgress(level);
        // exchange stores the current episode and returns the one before it, so only a level that
        // opens another episode gets past this line. If level 1 is in episode 0, -1 differs from 0
        // and the picture is named 1; the next level of that episode compares 0 with 0 and is
        // passed over.
        if (std::exchange(shown, Progress::CurrentEpisode()) == Progress::CurrentEpisode()) continue;
        Visit::Reach(level);
        visit.OpenMap();
        visit.Shoot(std::to_string(shown + 1));
    }
}

void NewEpisode(Visit& visit) {
    ComeBackFromWin(visit, 20);
    visit.Film({1.2, 2.2});
    visit.Await("UIPanelEpisodeUnlock");
    visit.Shoot("unlocked");
}

void Trophy(Visit& visit) {
    ComeBackFromWin(visit, kLastLevel);
    visit.Await("UIPanelTrophy");
    visit.Shoot();
    visit.Await("PanelVideoReward");
    visit.Shoot("prize");
}

void Chapters(Visit& visit) {
    visit.OpenMap();
    visit.Choose(Navigator::OnPage("Home/BG"));
    visit.Shoot();
    visit.Choose("BigLevelPage/Content/Chapters/Chapter1/Button");
    visit.Run(1);
    visit.Shoot("levels");
}

void Chests(Visit& visit) {
    visit.OpenMap();
    visit.Choose(Navigator::OnPage("Home/ChestRed"));
    visit.Shoot("tip");
    visit.Choose("PanelGiftboxTip/Content/ButtonClose");
    visit.Choose(Navigator::OnPage("Home/ChestBlue"));
    // The film counts from the end of Choose, which has run a second since the press, so its
    // pictures come about 1.2 and 4.5 seconds after it.
    visit.Film({0.2, 3.5});
}

void BuyLife(Visit& visit) {
    visit.OpenMap();
    visit.Open(UIType::BuyLife);
    visit.Shoot("full");
    visit.Choose("PanelBuyLife/Content/ButtonClose");
    for (int life = 0; life < 3; ++life) Visit::Player().LifeDown();
    visit.host.hasVideo = true;
    visit.Open(UIType::BuyLife);
    visit.Shoot("waiting");
}

void DailyReward(Visit& visit) {
    visit.OpenMap();
    Visit::Player().SetDailyRewardDays(3);
    visit.Open(UIType::DailyReward);
    visit.Shoot();
    visit.Choose("PanelDailyReward/Content/ButtonCloseNoAD");
    visit.Shoot("paid");
}

void HostDialogs(Visit& visit) {
    visit.OpenMap();
    // The visit plays against a host of its own, so a desktop host is made over the same engine to
    // bring up its dialogs.
    DesktopHost host{visit.Engine()};
    host.OnBackPressed();
    visit.Await("QuitQuestion");
    visit.Shoot("quit");
    visit.Choose("QuitQuestion/Content/ButtonStay");
    host.Pay({});
    visit.Await("NoStoreNotice");
    visit.Shoot("no-store");
    visit.Choose("NoStoreNotice/Content/ButtonOk");
    // As a disk that is full would have it.
    Unsaved().Failed("save file", "No space left on device", [] {});
    visit.Await("Notice");
    visit.Shoot("not-saved");
    Unsaved().Saved("save file");
}

void ScrollingMap(Visit& visit) {
    PlaceOnMap(visit, {"UISelectLevel"});
    visit.Shoot();
    visit.Choose("Groups/LevelGroup/Content/Group0");
    visit.Shoot("group");
}

void MapBars(Visit& visit) {
    constexpr int kTopPlayers = 401, kOwnRank = 402;
    // Plays the host's side of a rank request. The rows are JSON text already and travel as a
    // string inside the outer message.
    const auto answer = [&visit](int request, std::string rows) {
        visit.HostSends("OnSDKMessage", SdkJson::Write({request, 0, "high_level", std::move(rows)}));
    };
    PlaceOnMap(visit, {"UITopLevelSelect", "UIBottomLevelSelect"});
    visit.Choose("UITopLevelSelect/Coin/Button");
    visit.Shoot("shop");
    visit.Choose("Toggles/Rank");
    visit.Shoot("rank-closed");

    // The page is left and entered again so that it opens with the rank no longer disabled.
    visit.Choose("Toggles/Map");
    Visit::Player().disableRank = false;
    visit.Choose("Toggles/Rank");
    visit.Choose("PanelRank/Content/GoogleConnect/Button");
    answer(kTopPlayers, R"([{"userName": "Marina", "rank": "1", "score": "300", "playerId": "a"},
                            {"userName": "Finn", "rank": "2", "score": "274", "playerId": "b"},
                            {"userName": "Coralie", "rank": "3", "score": "198", "playerId": "c"},
                            {"userName": "Old Captain Barnacle", "rank": "4", "score": "96", "playerId": "d"}])");
    answer(kOwnRank, R"({"userName": "You", "rank": "77", "score": "42", "playerId": "e"})");
    visit.Run(1);
    visit.Shoot("rank");
}

// Makes a stop that needs no more than one panel over the home page. The panel is captured by
// value, since the tour is called after this function has returned.
Stop OverHome(std::string name, UIType panel) {
    return {std::move(name), [panel](Visit& visit) {
                visit.OpenMap();
                visit.Open(panel);
                visit.Shoot();
            }};
}

}  // namespace

// The stops run in this order. A name is what the prefix is matched against and also how the
// picture paths begin, so it has to be unique: dialog-lives gives dialog-lives-full.png. Entries
// without a third value start at StartAt::Services.
std::vector<Stop> MapStops() {
    return {
        {"start-splash", Splash, StartAt::Splash},
        {"start-ready", SplashReady, StartAt::Splash},
        {"start-overlay", Loading},
        {"home-new", NewPlayersTabs},
        {"home-veteran", VeteransTabs},
        {"home-episode", Episodes},
        {"home-stars", NewEpisode},
        {"home-chapters", Chapters},
        OverHome("dialog-settings", UIType::SettingPage),
        OverHome("dialog-name", UIType::ChangeNamePage),
        OverHome("dialog-star-gift", UIType::StarsRewardPage),
        {"dialog-chest", Chests},
        {"dialog-lives", BuyLife},
        {"dialog-daily", DailyReward},
        {"dialog-trophy", Trophy},
        {"dialog-host", HostDialogs},
        {"map-scrolling", ScrollingMap},
        {"map-bars", MapBars},
    };
}

}  // namespace Korvane::Vardelle::Playtest

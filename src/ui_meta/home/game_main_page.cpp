/*
 * Runs the home page: a strip of tabs with the lives, team and task lists, the counters on top and
 * the button that enters the newest level. `FindComponents` looks up the widgets once, and
 * `Refresh` then redraws them from the player's data at the start and on each `UI_Refresh`
 * message. Only the button for asking lives is checked every frame, as it depends on the clock.
 * Tab changes arrive through `OnHomeButtonChange`, which keeps `currentPageIndex` current, while
 * other pages come here through `JumpTo`.
 */
#include "ui_meta/home/game_main_page.h"

#include <algorithm>

#include "engine/anim/clips/animator.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/dev/cheat_keys.h"
#include "shell/device/device_info.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/widgets/scrolling/loop_scroll_view.h"
#include "shell/widgets/scrolling/slider_control.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/home/global_delegate.h"
#include "ui_meta/home/star_flow.h"
#include "ui_meta/map/free_coins_video.h"
#include "ui_meta/map/level_select_scene_controller.h"
#include "ui_meta/map/progress.h"
#include "ui_meta/map/teammates.h"
#include "ui_meta/tasks/ui_task.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kPages = "MiddlePanel/Viewport/Pages";

constexpr int kVideoCoins = 30;

}  // namespace

// Clears away the panels that may lie over the home page before showing it, so that the chosen tab
// is what the player sees. It is static, so a caller needs no home page at hand.
void GameMainPage::JumpTo(HomeTab tab) {
    UIManager& panels = UIManager::Instance();
    for (const UIType cover : {UIType::LevelInfo, UIType::BigLevelPage}) {
        if (panels.ExistPanel(cover)) panels.HidePanel(cover, true);
    }
    if (panels.ExistPanel(UIType::SmallLevelPage)) panels.HidePanel(UIType::SmallLevelPage, false);
    panels.ShowAndGetPanel<GameMainPage>(UIType::GameMainPage)->SliderSrollTo(tab);
}

void GameMainPage::FindComponents() {
    const SceneObject& root = Object();
    const SceneObject& top = *root.Find("TopBarPage/Frame");
    const SceneObject& pages = *root.Find(kPages);

    const auto onPage = [](std::string_view path) { return fmt::format("{}/{}", kPages, path); };
    BindButton(this, "TopBarPage/Frame/ButtonCoin/ButtonAdd", &GameMainPage::OnAddCoin);
    BindButton(this, "TopBarPage/Frame/ButtonSetting", &GameMainPage::OnSetting);
    BindButton(this, onPage("Home/BG"), &GameMainPage::OnToBigLevelPage);
    BindButton(this, onPage("Lives/PlayerInfo/Button"), &GameMainPage::OnPlayerInfo);
    btnEnterLevel =
        BindButton(this, onPage("Home/BottomButton/ButtonEnterLevel"), &GameMainPage::OnEnterLevel);
    btnAskLives = BindButton(this, onPage("Team/ButtonAskLives"), &GameMainPage::OnAskLives);
    btnWatchVideo = BindButton(this, onPage("Lives/WatchVideo/Button"), &GameMainPage::OnWatchVideo);

    textCoin = top.Find<Text>("ButtonCoin/Text");
    textStar = top.Find<Text>("ButtonStar/Text");
    textUsername = pages.Find<Text>("Lives/PlayerInfo/Button/Text");
    textTipWord = root.Find<Text>("TipWord/Text");
    textAskLivesTimer = btnAskLives->Object().Find<Text>("Deactive/Text");
    rawImage = pages.Find<Image>("Home/BG");
    livesLoopScrollView = pages.Find<LoopScrollView>("Lives/Scroll View");
    teamLoopScrollView = pages.Find<LoopScrollView>("Team/Scroll View");
    sliderControl = root.Find<Ambervale::SliderControl>("MiddlePanel");
    taskUI = root.GetInChildren<UITask>();
    SetUpDeveloperControls();
}

// The controls are shown or hidden by `useCheatUI`, but their handlers are bound either way.
void GameMainPage::SetUpDeveloperControls() {
    const SceneObject& root = Object();
    for (const char* name : {"InputFieldLevelSelect", "ButtonTestEnterLevel", "TogglePerformanceLow"}) {
        root.Find(name)->SetActive(GameDataManager::Instance().useCheatUI);
    }
    BindButton(this, "ButtonTestEnterLevel", &GameMainPage::TestEnterLevel);
    root.Find<Toggle>("TogglePerformanceLow")->onValueChanged.Add(this, [](bool low) {
        DeviceInfo::SetPerformanceLevel(low ? DevicePerformanceLevel::Low : DevicePerformanceLevel::High);
    });
}

void GameMainPage::OnStart() {
    // Comes before the first `Refresh`, which already draws the team list.
    Teammates::Seed();
    GlobalDelegate::OnHomeButtonSelect().Add(this, &GameMainPage::OnHomeButtonChange);
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &GameMainPage::Refresh);
    Refresh();
}

void GameMainPage::Update() {
    // No message tells that the waiting time is over, so the button and its countdown are checked
    // each frame.
    RefreshAskButton();

    // Space is also typed into a name, so the cheat key rests while the panel for changing it is
    // open.
    if (Input().KeyPressed(Key::Space) && CheatKeysWork() &&
        !UIManager::Instance().ExistPanel(UIType::ChangeNamePage)) {
        ShowGetStarAnim();
    }
}

// Drawing

void GameMainPage::Refresh() {
    textUsername->SetText(GameDataManager::Instance().Username());
    ShowCounts();
    textStar->SetText(Progress::StarTotalText());
    btnEnterLevel->Object().Find<Text>("Text")->SetText(fmt::format("Level {}", Progress::NewestLevel()));
    ChangeSceneBGAndFish(Progress::CurrentEpisode());
    DecodeNextEpisodeAhead();
    RefreshLives();
    RefreshTeam();
    RefreshTasks();
    // Whether a video is at hand is looked up only here, so the button appears or goes with the
    // next refresh.
    btnWatchVideo->Object().SetActive(AndroidSDKManager::Instance().HasVideo());
}

void GameMainPage::RefreshLives() {
    const std::vector<LivesData>& livesDatas = GameDataManager::Instance().GetLivesData();
    livesLoopScrollView->Data(livesDatas);
    textNoLives->SetActive(livesDatas.empty());
    ShowBadge("ButtonLives", std::ssize(livesDatas));
}

void GameMainPage::RefreshTeam() {
    const std::vector<TeamLivesData>& teamLivesDatas = GameDataManager::Instance().GetTeamLivesData();
    teamLoopScrollView->Data(teamLivesDatas);
    // Counts the teammates who still wait for help. Of three rows, one already helped and one the
    // player's own, the badge shows 1.
    ShowBadge("ButtonTeam", std::ranges::count_if(teamLivesDatas, [](const auto& row) {
                  return !row.helped && !row.isPlayer;
              }));
}

void GameMainPage::RefreshTasks() {
    taskUI->Refresh();
    // Only tasks that are finished but not yet claimed count, so the badge goes once everything is
    // collected.
    ShowBadge("ButtonTask", std::ranges::count_if(
                                tasklist, [](const auto& task) { return task.completed && !task.claimed; }));
}

// `tabName` is the name of the tab's object under "Buttons", and the badge must exist there. At
// zero it is hidden, though its text is still written.
void GameMainPage::ShowBadge(std::string_view tabName, std::ptrdiff_t count) {
    SceneObject& badge = *Object().Find(fmt::format("Buttons/{}/Button/ImageTipPop", tabName));
    badge.SetActive(count > 0);
    badge.Find<Text>("Text")->SetText(std::to_string(count));
}

void GameMainPage::RefreshAskButton() {
    const bool canAsk = InitScript::CanAskLives();
    btnAskLives->SetInteractable(canAsk);
    btnAskLives->Object().Find("Active")->SetActive(canAsk);
    btnAskLives->Object().Find("Deactive")->SetActive(!canAsk);
    // Past this point the wait is still running, so the time left below is not expected to be
    // negative.
    if (canAsk) return;

    // The moment of the last request plus the interval, less the present. If the interval were
    // 14400 seconds and the request 5000 seconds old, 9400 would remain, shown as "2h 36m 40s".
    // Hours are not wrapped into days, and fractions of a second are dropped.
    const std::chrono::hh_mm_ss left{InitScript::GetLastAskLives() +
                                     std::chrono::seconds{Configure::AskLifeInterval} - LocalNow()};
    textAskLivesTimer->SetText(
        fmt::format("{0}h {1}m {2}s", left.hours().count(), left.minutes().count(), left.seconds().count()));
}

void GameMainPage::ShowTipWord(std::string_view content) {
    textTipWord->SetText(content);
    SceneObject& tip = *Object().Find("TipWord");
    // The object is activated before the trigger is set, since an animator on an inactive object
    // doesn't run.
    tip.SetActive(true);
    tip.Get<Animator>()->SetTrigger("Play");
}

// Tabs and buttons

void GameMainPage::SliderSrollTo(HomeTab tab) {
    // A strip that has yet to start opens at its default page.
    sliderControl->m_DefaultIndex = static_cast<int>(tab);
    sliderControl->ScrollToIndex(static_cast<int>(tab), false);
}

void GameMainPage::OnHomeButtonChange(Ref<Button> /*button*/, int index) {
    AudioManager::Instance().PlaySoundButtonClick();
    const HomeTab tab{index};
    // Stores the new tab and compares the old one in a single step. Pressing the open tab again
    // still clicks, but redraws nothing.
    if (std::exchange(currentPageIndex, tab) == tab) return;
    if (tab == HomeTab::Task) taskUI->Refresh();
    if (tab == HomeTab::Lives) RefreshLives();
}

void GameMainPage::OnEnterLevel() {
    // The level has to load before anything opens; if it doesn't, the player stays on the home
    // page.
    if (!LevelLoader::Instance().LoadLevel(Progress::NewestLevel())) return;
    // The level panel opens only when `DailyReward` returns false.
    if (!FindComponent<LevelSelectSceneController>()->DailyReward()) {
        UIManager::Instance().ShowPanel(UIType::LevelInfo);
    }
}

void GameMainPage::ShowGetStarAnim() {
    // A second call during the flow would start it again, and with it a second entry into the
    // level.
    if (starFlow->IsPlaying()) return;
    // The flow plays on the home tab, so the strip is brought there first.
    if (currentPageIndex != HomeTab::Home) SliderSrollTo(HomeTab::Home);
    // Entering the level is handed over as a callback, so this method returns before it happens.
    starFlow->Play([this] { OnEnterLevel(); });
}

void GameMainPage::OnAddCoin() {
    SliderSrollTo(HomeTab::Shop);
}

void GameMainPage::OnSetting() {
    UIManager::Instance().ShowPanel(UIType::SettingPage);
}

void GameMainPage::OnToBigLevelPage() {
    UIManager::Instance().ShowPanel(UIType::BigLevelPage);
}

void GameMainPage::OnPlayerInfo() {
    UIManager::Instance().ShowPanel(UIType::ChangeNamePage);
}

void GameMainPage::OnAskLives() {
    Teammates::AskForLives();
    // Shows the new state at once instead of waiting for the next `Update`.
    RefreshAskButton();
}

void GameMainPage::OnWatchVideo() {
    AndroidSDKManager::Instance().SLog("ShowVideo1");
    WexleyEventManager::Instance().WexleyWatchVideo(AdjustEventName::n_video_freecoins);
    PlayFreeCoinsVideo(*btnWatchVideo, kVideoCoins, CountVideo::Yes);
}

void GameMainPage::TestEnterLevel() {
    const std::optional<int> level = ParseInt(Object().Find<InputField>("InputFieldLevelSelect")->GetText());
    // Text that isn't a number, and numbers below 1, are ignored. Anything above `totalLevelNum`
    // is lowered to the last level.
    if (level && *level >= 1) Progress::OfferLevel(std::min(*level, GameDataManager::totalLevelNum));
}

}  // namespace Korvane::Vardelle

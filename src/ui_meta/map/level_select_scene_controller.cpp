/*
 * Starts the map scene and decides which panel greets the player. OnStart does the daily
 * bookkeeping, opens the home page, and then follows one path: the win flow, or else the trophy
 * check and a requested replay. OnWin in turn prefers the star animation, and reaches the trophy
 * and the daily reward only when no star flow is due. The offers of a level all go through
 * Progress::OfferLevel.
 */
#include "ui_meta/map/level_select_scene_controller.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/input/input.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "level/loader/level_loader.h"
#include "shell/device/profiler_manager.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/player/single_save.h"
#include "ui_meta/chapters/big_level.h"
#include "ui_meta/chapters/small_level_page.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/map/progress.h"
#include "ui_meta/map/teammates.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::chrono::days kOneDay{1};

void BeginDay(LocalTime now) {
    InitScript::SetLoginRewardLaunch(0);
    InitScript::SetLaunchGameSomeday(now);
    GameDataManager::Instance().ResetVideoData();
    // A launch on the day before extends the run of login days; a gap of even one day resets it.
    if (InitScript::IsLaunchGameSomeday(now - kOneDay)) {
        InitScript::AddContinuousLoginDays();
    } else {
        InitScript::ResetContinuousLoginDays();
    }
    WexleyEventManager::Instance().WexleyContinuousLoginDay();
}

void DoDailyBookkeeping() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (GameDataManager::Instance().RemoveAds()) bridge.SetHomeInterstitialFalse();

    const LocalTime now = LocalNow();
    if (InitScript::IsLaunchGameSomeday(now)) {
        bridge.SLog("今天已经登录过了！");
    } else {
        bridge.SLog("今天第一次登录,打开签到界面！");
        BeginDay(now);
    }
    bridge.HideNative();
    bridge.HideBanner();
}

bool IsStarFlowDue() {
    // The last level is left out because no further level follows for the star flow to open.
    return Progress::IsNewestLevelWon() && Progress::NewestLevel() < GameDataManager::totalLevelNum;
}

void ShowTrophyIfDue() {
    if (Progress::LevelsPassed() == GameDataManager::totalLevelNum && !InitScript::IsAllLevelPassed()) {
        UIManager::Instance().ShowPanel(UIType::UIPanelTrophy);
    }
}

}  // namespace

void LevelSelectSceneController::OnStart() {
    AudioManager::Instance().PlayBGMMenu();
    ProfilerMgr::SetDynamicParametersEnable(false);
    DoDailyBookkeeping();
    UIManager::Instance().ShowPanel(UIType::GameMainPage);

    // The game may have been closed between a win and what it earns.
    if (std::exchange(win, false) || IsStarFlowDue()) return OnWin();
    ShowTrophyIfDue();
    if (std::exchange(onReplay, false)) ReplayLevel();
}

void LevelSelectSceneController::OnWin() {
    // Uses the page's script at once, which is why OnStart has to show GameMainPage before it gets
    // here.
    if (IsStarFlowDue()) return UIManager::GetPanelScript<GameMainPage>(false)->ShowGetStarAnim();
    ShowTrophyIfDue();
    DailyReward();
}

void LevelSelectSceneController::Update() {
    Teammates::Act();
    if (Input().KeyPressed(Key::Back)) AndroidSDKManager::Instance().OnBackPressed();
}

bool LevelSelectSceneController::DailyReward() {
    if (!InitScript::PlayedLevel()) return false;
    GameDataManager& player = GameDataManager::Instance();
    const LocalTime now = LocalNow();
    // A day after today was stored before the clock was set back; it counts as today, so that the next
    // reward comes tomorrow and not a day later.
    if (player.LastDailyRewardDate() > now) player.SetLastDailyRewardDate(now);
    const std::optional<LocalTime> lastDate = player.LastDailyRewardDate();
    if (lastDate && now - *lastDate < kOneDay) return false;

    // Stays in scope for both setters, so that the date and the day count change together.
    const SingleSave dayAndReward;
    player.SetLastDailyRewardDate(now);
    player.SetDailyRewardDays(SaturatingAdd(player.DailyRewardDays(), 1));
    UIManager::Instance().ShowPanel(UIType::DailyReward);
    return true;
}

void LevelSelectSceneController::ReplayLevel() {
    Progress::OfferLevel(LevelLoader::Instance().Current().level);
}

void LevelSelectSceneController::LoadNextLevel() {
    const int level = LevelLoader::Instance().Current().level;
    if (level < GameDataManager::totalLevelNum) {
        // Capped at the newest level: after level 12, with 12 still the newest, it offers 12 again
        // instead of the locked 13.
        Progress::OfferLevel(std::min(level + 1, Progress::NewestLevel()));
    }
}

void LevelSelectSceneController::AutoJumpScene() {
    GameDataManager& player = GameDataManager::Instance();
    // Both flags must be set, and they are cleared together, so that a later call does not jump
    // again for the same win.
    if (!player.SceneJumpFromLevelPlay || !player.SceneJumpByWin) return;
    player.SceneJumpFromLevelPlay = player.SceneJumpByWin = false;

    const int played = player.LastedPlayedLevel;
    // Levels count from 1 and chapters from 0. Without the subtraction the last level of a chapter
    // would open the following one.
    SmallLevelPage::SetBigLevelIndex((played - 1) / BigLevel::LevelCountsInBig);
    UIManager::Instance().ShowPanel(UIType::SmallLevelPage);
    if (played < GameDataManager::totalLevelNum) Progress::OfferLevel(played + 1);
}

}  // namespace Korvane::Vardelle

/*
 * Ends the level in play when the player quits or starts it again. Both ways go through
 * GiveUpLevel, which reports the failure, takes a life and sets time running at normal speed.
 * QuitGame then switches to the level selection, while ReplayGame loads the same level again
 * without a change of scene.
 */
#include "shell/scenes/session_mananger.h"

#include "board/board.h"
#include "engine/core/time.h"
#include "fx/audio/audio_manager.h"
#include "fx/skeletons/sprite_spine_manager.h"
#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle::SessionMananger {
namespace {

void GiveUpLevel() {
    AndroidSDKManager::Instance().AnalyticsLevelFailed(LevelLoader::Instance().Current().level);
    SpriteSpineManager::Instance().RecircleAllUsingSpineObject();
    // One branch or the other runs, so giving up asks for a life once, whether or not a board
    // stands.
    if (const Ref<Board> board = Board::Instance()) {
        board->TakeLife();
    } else {
        GameDataManager::Instance().LifeDown();
    }
    AudioManager::Instance().PlaySoundButtonClick();
    // LoadingManager waits in game time, so at a scale of 0 the switch that QuitGame begins would
    // never come.
    Time::SetScale(1);
}

}  // namespace

void ShowPauseAdvert() {
    AndroidSDKManager::Instance().HideNative();
    AndroidSDKManager::Instance().ShowInterstitial(SDKAgent::PAGE_PAUSE);
}

void QuitGame(SceneLoadedCallback onSceneLoadedCallback) {
    OzmiraSatisticUtil::TrackPauseExit();
    GiveUpLevel();
    GameDataManager::Instance().SceneJumpFromPlayScene = true;
    GameDataManager::Instance().SceneJumpFromLevelPlay = true;
    LoadingManager::Instance().LoadScene(Configure::LevelSelect, std::move(onSceneLoadedCallback));
    ShowPauseAdvert();
}

void ReplayGame() {
    ShowPauseAdvert();
    OzmiraSatisticUtil::TrackPauseRetry();
    GiveUpLevel();
    LevelLoader& loader = LevelLoader::Instance();
    // The number of the level just given up goes back to the loader, and the panel opens only if
    // that load succeeds.
    if (loader.LoadLevel(loader.Current().level)) UIManager::Instance().ShowPanel(UIType::LevelInfo);
}

}  // namespace Korvane::Vardelle::SessionMananger

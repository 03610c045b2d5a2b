/*
 * Shows the lost level's number and score and leads on to the map or to another try. Both figures
 * are written once, in OnStart, so the board must be set and its score final by then. Quitting
 * loads the map scene, while a replay loads the same level again and opens its info panel.
 */
#include "ui_level/dialogs/ui_failed.h"

#include "board/board.h"
#include "engine/anim/clips/animator.h"
#include "engine/ui/text.h"
#include "host/android_sdk_manager.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/scenes/loading_manager.h"
#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {

void UIFailed::OnCreate() {
    BindButton(this, "Content/ButtonQuit", &UIFailed::OnQuit);
    BindButton(this, "Content/ButtonReplay", &UIFailed::OnBtnReplay);
}

void UIFailed::OnStart() {
    Object().Get<Animator>()->SetTrigger("Show");
    ShowNumber(*Object().Find<Text>("Content/TextLevel"), board->Level().level);
    ShowNumber(*Object().Find<Text>("Content/TextScore"), board->score);
}

void UIFailed::OnQuit() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    bridge.ShowInterstitial(SDKAgent::PAGE_FAIL);
    Object().Get<Animator>()->SetTrigger("Hide");
    if (!GameDataManager::Instance().useCheatUI) bridge.ShowInterstitial(SDKAgent::PAGE_FAIL);
    LoadingManager::Instance().LoadScene(Configure::LevelSelect);
}

void UIFailed::OnBtnReplay() {
    AndroidSDKManager::Instance().HideNative();
    AndroidSDKManager::Instance().ShowInterstitial(SDKAgent::PAGE_FAIL);
    // Loading comes before the panel is hidden and the board given up. If it fails, the panel
    // stays up with the board untouched, and the player can still choose.
    if (!LevelLoader::Instance().LoadLevel(board->Level().level)) return;

    Object().Get<Animator>()->SetTrigger("Hide");
    board->Abandon();
    UIManager::Instance().ShowPanel(UIType::LevelInfo);
}

}  // namespace Korvane::Vardelle

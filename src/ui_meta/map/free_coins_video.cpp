/*
 * Starts a rewarded video on behalf of a button, and handles the case where none is available.
 */
#include "ui_meta/map/free_coins_video.h"

#include "engine/ui/controls/button.h"
#include "host/android_sdk_manager.h"
#include "shell/config/configure.h"
#include "shell/player/init_script.h"

namespace Korvane::Vardelle {

void PlayFreeCoinsVideo(Button& button, int coins, CountVideo count) {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (!bridge.HasVideo()) return button.SetInteractable(false);

    // Counted only after the HasVideo check, so a tap that finds no video leaves the day's count
    // alone.
    if (count == CountVideo::Yes) InitScript::AddFreeCoinsVideoTimesSomeday(LocalNow(), 1);
    bridge.Use(Configure::USE_VIDEO_MAIN);
    bridge.ShowVideo(true, button, {}, coins);
}

}  // namespace Korvane::Vardelle

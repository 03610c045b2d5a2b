/*
 * Passes taps on to the audio manager and the host, and keeps no setting itself. On start it fits
 * the faces of the two switches to what is already off.
 */
#include "ui_meta/settings/setting_page.h"

#include "engine/ui/controls/button.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "shell/widgets/buttons/ex_button.h"

namespace Korvane::Vardelle {

void SettingPage::FindComponents() {
    btnSound = DelegateButton("ButtonSound", &SettingPage::OnSound);
    btnMusic = DelegateButton("ButtonMusic", &SettingPage::OnMusic);
    DelegateButton("ButtonQuit", &SettingPage::OnQuitGame);
}

void SettingPage::OnStart() {
    ShowInAnim();
    // Only the off face is set here, so the buttons must come with their on face.
    if (AudioManager::Instance().SoundOff()) btnSound->Object().Get<EXButton>()->SetOffSprite();
    if (AudioManager::Instance().BgmOff()) btnMusic->Object().Get<EXButton>()->SetOffSprite();
}

void SettingPage::OnSound() {
    AudioManager::Instance().SwitchSound();
}

void SettingPage::OnMusic() {
    AudioManager::Instance().SwitchBGM();
}

void SettingPage::OnQuitGame() {
    // The host is told of a back press, and the page closes without waiting for an answer.
    AndroidSDKManager::Instance().OnBackPressed();
    OnClose();
}

}  // namespace Korvane::Vardelle

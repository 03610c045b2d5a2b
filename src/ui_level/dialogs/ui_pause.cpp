/*
 * Opens and closes the pause panel and gives two ways out of the level. Home and Retry both pass
 * through Leave(), which asks CanClick(), shuts the two buttons and abandons the board; only then
 * is the session told to quit or replay. Closing and the sound switches need no such check. The
 * panel can also work without a board.
 */
#include "ui_level/dialogs/ui_pause.h"

#include "board/board.h"
#include "engine/core/time.h"
#include "fx/audio/audio_manager.h"
#include "shell/scenes/session_mananger.h"
#include "shell/widgets/buttons/ex_button.h"
#include "ui_level/widget_helpers.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDimSeconds = 0.35f;

}  // namespace

void UIPause::OnCreate() {
    BindButton(this, "Content/ButtonClose", &UIPause::OnClose);
    BindButton(this, "Content/ButtonResume", &UIPause::OnClose);
    btnQuit = BindButton(this, "Content/ButtonHome", &UIPause::OnButtonQuitClick);
    btnReplay = BindButton(this, "Content/ButtonRetry", &UIPause::OnBtnReplay);

    // Builds a switch for music or sound from a pointer to the member function that flips it. The
    // saved state is read here once, to give the button its first picture.
    const auto bindSwitch = [this](std::string_view path, bool off, void (AudioManager::*flip)()) {
        const Ref<Button> button = BindButton(this, path, [flip] {
            SessionMananger::ShowPauseAdvert();
            (AudioManager::Instance().*flip)();
        });
        if (off) button->Object().Get<EXButton>()->SetOffSprite();
    };
    bindSwitch("Content/ButtonMusicOn", AudioManager::Instance().BgmOff(), &AudioManager::SwitchBGM);
    bindSwitch("Content/ButtonSoundOn", AudioManager::Instance().SoundOff(), &AudioManager::SwitchSound);
}

void UIPause::Show() {
    isShow = true;
    SlideIn(Object(), kDimSeconds);
    AudioManager::Instance().PlaySoundDiaglogOut();
}

bool UIPause::CanClick() const {
    if (!board) return true;
    const GameState state = board->state;
    const bool decided =
        state == GameState::BonusTime || state == GameState::GameFailed || state == GameState::GameWin;
    // The targets can be complete before the state says so, and leaving in that gap would throw
    // away a level already won.
    return !decided && !board->IsTargetsComplete();
}

void UIPause::OnClose() {
    isShow = false;
    SessionMananger::ShowPauseAdvert();
    AudioManager::Instance().PlaySoundButtonClick();
    Time::SetScale(1);
    SlideOut(Object());
}

/// Gives the level up, if that is allowed.
bool UIPause::Leave() {
    if (!CanClick()) return false;
    // Both buttons go off before the board is abandoned, so a second tap can't give the level up
    // twice.
    btnQuit->SetInteractable(false);
    btnReplay->SetInteractable(false);
    if (board) board->Abandon();
    return true;
}

void UIPause::OnButtonQuitClick() {
    if (Leave()) SessionMananger::QuitGame();
}

void UIPause::OnBtnReplay() {
    if (!Leave()) return;
    SessionMananger::ReplayGame();
    // Closing the usual way means that a retry also passes through the pause advert, the click
    // sound and the reset of the time scale.
    OnClose();
}

}  // namespace Korvane::Vardelle

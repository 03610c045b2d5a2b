/*
 * Ties a booster button to the player's stock and to the level's progress. The lock is worked out
 * anew at each call, but a changed stock is seen only after RefreshView runs. Taps are passed on
 * to the shared booster script, which handles the selection, or to its purchase popup. The flow
 * messages shut the button and clear the selection when the level is over.
 */
#include "ui_level/boosters/ui_booster_item.h"

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/input/booster.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "level/model/level_data.h"
#include "shell/events/messenger.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_level/boosters/ui_buy_props.h"

namespace Korvane::Vardelle {

int UIBoosterItem::UnlockLevel(BoosterType type) {
    switch (type) {
        case BoosterType::SingleDestroy: return 7;
        case BoosterType::BombDestroy: return 8;
        default: return 16;
    }
}

void UIBoosterItem::OnCreate() {
    btnBoost = BindButton(this, "Content/ButtonBooster", &UIBoosterItem::OnBoost);
    btnBuy = BindButton(this, "Content/ButtonBooster/ButtonBuy", &UIBoosterItem::OnBuy);
    textAmount = Object().Find<Text>("Content/ButtonBooster/Button/Text");
    imageItem = Object().Find("Content/ButtonBooster/Image");
    imageLock = Object().Find("Content/ButtonBooster/ImageLock");
    Deselect();
}

void UIBoosterItem::OnStart() {
    imageItem->SetActive(!IsLocked());
    imageLock->SetActive(IsLocked());
    btnBoost->SetInteractable(!IsLocked());
    RefreshView();
    Messenger::AddListener(MessageEvents::Flow::FlowTransition, this, &UIBoosterItem::OnGameFlowTransition);
}

bool UIBoosterItem::IsLocked() const {
    // The test screen unlocks every booster. Otherwise the unlock level itself counts as open: a
    // booster with unlock level 7 is locked in level 6 and usable in level 7.
    return !GameDataManager::Instance().useTestScreen &&
           boosterScript->board->Level().level < UnlockLevel(boosterType);
}

void UIBoosterItem::RefreshView() {
    const int amount = GameDataManager::Instance().GetBoosterItemAmount(boosterType);
    ShowNumber(*textAmount, amount);
    // The number is hidden together with its parent. Stock and plus exclude each other: an amount
    // of 3 shows the number, 0 shows the plus, and a locked booster shows neither.
    textAmount->Object().Parent()->SetActive(!IsLocked() && amount > 0);
    btnBuy->Object().SetActive(!IsLocked() && amount <= 0);
}

void UIBoosterItem::OnBoost() {
    if (GameFlowController::IsGameEnd()) return;
    AudioManager::Instance().PlaySoundButtonClick();
    if (!IsLocked()) boosterScript->OnBoosterClick(*this);
}

void UIBoosterItem::OnBuy() {
    if (!GameFlowController::IsGameEnd()) boosterScript->buyPropsUI->Show(boosterType);
}

void UIBoosterItem::OnGameFlowTransition(FlowState flow) {
    const bool over = flow == FlowState::BonusTime || flow == FlowState::Win || flow == FlowState::Fail;
    // A flow state other than these three opens the button again, such as the Idle that follows a
    // purchase of extra moves. OnBoost tests the lock for itself, so a locked booster is still not
    // passed on.
    btnBoost->SetInteractable(!over);
    if (over) boosterScript->DeselectAllBooster();
}

}  // namespace Korvane::Vardelle

/*
 * Keeps the one selected booster in `boosterType`, which the board reads when a cell is pressed.
 * Two kinds of button lead there: `OnBoosterClick` also tracks the open button and redraws the
 * bar, while `Toggle` shows the choice through a scene effect. Both move a waiting tutorial on and
 * turn to the purchase panel when the stock is empty.
 */
#include "board/core/input/booster.h"

#include "board/board.h"
#include "engine/particles/particle_system.h"
#include "fx/audio/audio_manager.h"
#include "shell/events/messenger.h"
#include "shell/player/game_data_manager.h"
#include "ui_level/boosters/ui_booster_item.h"
#include "ui_level/boosters/ui_buy_props.h"
#include "ui_level/tutorial/ui_newbie_help.h"

namespace Korvane::Vardelle {
namespace {

void StartEffect(Ref<SceneObject> effect) {
    if (!effect) return;
    effect->SetActive(true);
    PlayParticles(*effect);
}

void StopEffect(Ref<SceneObject> effect) {
    if (!effect) return;
    StopParticles(*effect);
    effect->SetActive(false);
}

bool InStock(BoosterType type) {
    return GameDataManager::Instance().GetBoosterItemAmount(type) > 0;
}

}  // namespace

void Booster::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &Booster::RefreshView);
    RefreshView();
}

void Booster::OnBoosterClick(UIBoosterItem& button) {
    // A second press on the open button ends here, before the tutorial and the stock are looked
    // at.
    if (currentOpenBooster == Ref<UIBoosterItem>{button}) return DeselectAllBooster();

    AdvanceTutorial();
    if (!InStock(button.boosterType)) return buyPropsUI->Show(button.boosterType);

    // This must come before the assignments below, since it clears both the open button and the
    // type.
    DeselectAllBooster();
    currentOpenBooster = button;
    boosterType = button.boosterType;
    button.Select();
}

void Booster::DeselectAllBooster() {
    currentOpenBooster = nullptr;
    SetBoosterType(BoosterType::None);
    for (const Ref<UIBoosterItem>& button : boosterItems) button->Deselect();
}

void Booster::RefreshView() {
    for (const Ref<UIBoosterItem>& button : boosterItems) button->RefreshView();
}

void Booster::SetBoosterType(BoosterType type) {
    // `boosterType` still holds the old selection at this point, so its effect has to be looked up
    // before the field is overwritten.
    if (type == BoosterType::None) StopEffect(EffectOf(boosterType));
    boosterType = type;
}

void Booster::Toggle(BoosterType type) {
    const bool wasSelected = boosterType == type;
    (wasSelected ? StopEffect : StartEffect)(EffectOf(type));
    AdvanceTutorial();
    AudioManager::Instance().PlaySoundButtonClick();

    if (!InStock(type)) return buyPropsUI->Show(type);
    if (!board->swapLock) boosterType = wasSelected ? BoosterType::None : type;
}

void Booster::AdvanceTutorial() {
    // The flag is cleared as it is read, so one request for help is advanced by a single press.
    if (std::exchange(inHelp, false)) board->newbieHelpUI->NextHelpStep();
}

Ref<SceneObject> Booster::EffectOf(BoosterType type) const {
    switch (type) {
        case BoosterType::SingleDestroy: return fxHammer;
        case BoosterType::BombDestroy: return fxBomb;
        case BoosterType::SameDestroy: return fxSame;
        case BoosterType::None: break;
    }
    // `None` has no effect object. The null goes to `StartEffect` or `StopEffect`, which return on
    // it, as they do for an effect the scene left unset.
    return nullptr;
}

}  // namespace Korvane::Vardelle

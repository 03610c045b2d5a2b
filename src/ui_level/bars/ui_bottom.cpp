/*
 * Advances two fills in `Update`: the score bar grows towards the percent last set and lights the
 * stars it reaches, while the ring uses up the amount that has been added to it. The gift button
 * is disabled until a box is set. A click then opens that box, provided the board is waiting for a
 * swap; the coins are paid by a separate call.
 */
#include "ui_level/bars/ui_bottom.h"

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "host/android_sdk_manager.h"
#include "shell/config/configure.h"
#include "shell/device/device_info.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_level/bars/gift_box.h"
#include "ui_level/bars/tip_text.h"
#include "ui_level/dialogs/ui_pause.h"

namespace Korvane::Vardelle {
namespace {

/// The part of the score bar that fills in a second.
constexpr float kScoreFillRate = 0.25f;
/// Degrees a second.
constexpr float fxRotateSpeed = 360;
constexpr int kGiftCoins = 30;

}  // namespace

void UIBottom::OnCreate() {
    BindButton(this, "Content/ButtonPause", [this] { pauseUI->Show(); });
    btnGiftbox = BindButton(this, "Content/Giftbox/Button", &UIBottom::OnGiftbox);
    btnGiftbox->SetInteractable(false);
    textTipCoin = Object().Find<Text>("Content/Giftbox/Text");
    imageTipText = Object().Find<Image>("Content/Giftbox/Image");
    ShowNumber(*textTipCoin, kGiftCoins);
}

void UIBottom::OnStart() {
    ParticleMgr::AddToLowPerformanceDisableList(fxEnergeIdle);
}

void UIBottom::Update() {
    FillScoreBar();
    FillChargeRing();
}

void UIBottom::FillScoreBar() {
    float& fill = progressBarScore->fillAmount;
    // The stars of a won level are saved, and the win panel must show those.
    if (fill >= Clamp01(progressBarShowPercent) || GameFlowController::IsGameWin()) return;

    fill = Clamp01(fill + kScoreFillRate * Time::Delta());
    // The loop stops at the first star not yet reached, so `starPercents` must not descend. One
    // long frame may light several stars, which the board then hears of in order.
    for (int index = 0; index < std::ssize(imageStars) && fill >= starPercents[index]; ++index) {
        SceneObject& mark = imageStars[index]->Object();
        // A lit star is passed over, so the fill reports it to the board just once.
        if (mark.ActiveSelf()) continue;
        mark.Parent()->Get<Image>()->SetEnabled(false);
        mark.SetActive(true);
        board->SetStar(index + 1);
    }
}

void UIBottom::FillChargeRing() {
    if (magicToolProgressFillAmountAdd <= 0) return;

    const float step = Time::Delta();
    // The ring fills by one whole turn a second, so an added amount of 0.5 keeps it moving for
    // about half a second.
    magicToolProgressFillAmountAdd -= step;
    float& fill = imageMagicToolProgress->fillAmount;
    // A full ring starts again from empty: 0.95 with a step of 0.1 becomes 0.
    fill = fill + step >= 1 ? 0 : fill + step;
    effectCenter->SetActive(true);
    // The angle follows the fill, so a quarter of the ring stands at -90 degrees and a whole ring
    // is one turn.
    effectCenter->SetLocalRotation(RotationZ(-fxRotateSpeed * fill));
}

void UIBottom::OnHit() {
    AudioManager::Instance().PlaySound(Configure::sound_chargein);
    if (DeviceInfo::GetPerformanceLevel() != DevicePerformanceLevel::Low) RestartEffect(*effectChargeHit);
}

void UIBottom::OnChargeFull() {
    RestartEffect(*fxChargeFull);
}

void UIBottom::SetGiftbox(Ref<GiftBox> box) {
    giftBox = box;
    // The box ignores clicks until this is set, so it is enabled together with the button.
    giftBox->canClick = true;
    btnGiftbox->SetInteractable(true);
}

void UIBottom::OnGiftbox() {
    // A click at any other moment changes nothing, and the button stays enabled for another try.
    if (!giftBox || board->state != GameState::WaitUserSwap) return;
    btnGiftbox->SetInteractable(false);
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (bridge.HasVideo()) bridge.ShowVideo(false);
    giftBox->OnClick();
}

void UIBottom::ShowCoinTip() {
    TipText::FlyTo(*textTipCoin);
    TipText::FlyTo(*imageTipText);
    GameDataManager::Instance().AddCoins(kGiftCoins);
}

}  // namespace Korvane::Vardelle

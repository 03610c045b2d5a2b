/*
 * Sells the booster given to Show, for coins or for a video. Show stores the type and OnBuy reads
 * it back, so the popup has to be opened through Show. Price and payment belong to the ware; this
 * class shows the price and reacts to the answer of Buy(). The coin count is redrawn at each
 * UI_Refresh.
 */
#include "ui_level/boosters/ui_buy_props.h"

#include "engine/anim/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/wares.h"
#include "ui_level/widget_helpers.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kFadeOutSeconds = 0.5f;

void OpenShop() {
    UIManager::Instance().ShowPanel(UIType::Store);
}

}  // namespace

void UIBuyProps::OnCreate() {
    contentGo = Object().Find("Content");
    startPosTrans = Object().Find("StartPos");
    BindButton(this, "Content/ButtonClose", &UIBuyProps::OnClose);
    BindButton(this, "Content/ButtonBuy", &UIBuyProps::OnBuy);
    BindButton(this, "Content/Price/Button", OpenShop);
    btnFree = BindButton(this, "Content/ButtonFree", &UIBuyProps::OnFree);
    txtCoinCount = Object().Find<Text>("Content/Price/Text");
}

void UIBuyProps::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UIBuyProps::RefreshView);
}

void UIBuyProps::Show(BoosterType type) {
    SlideIn(Object());
    AudioManager::Instance().PlaySoundDiaglogOut();
    btnFree->SetInteractable(AndroidSDKManager::Instance().HasVideo());

    currentBoosterType = type;
    // The page of this type is switched on and the others off, so nothing is left over from an
    // earlier booster.
    for (const auto& [booster, page] : pages) page->SetActive(booster == type);
    ShowNumber(*textMagicPrice, BoosterWare(type).price);
    RefreshView();
}

void UIBuyProps::RefreshView() {
    ShowCoins(*txtCoinCount);
}

void UIBuyProps::OnBuy() {
    AudioManager::Instance().PlaySoundBuyMagic();
    // Buy() tells whether the purchase went through. If it did not, the shop opens, and
    // currentBoosterType stays set for another try.
    if (!BoosterWare(currentBoosterType).Buy()) OpenShop();
}

void UIBuyProps::OnFree() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    // The button was set when the popup opened, and the video may have gone since, so it is
    // checked again here.
    if (!bridge.HasVideo()) return;
    bridge.Use("video_buy_prop");
    bridge.ShowVideo(true, btnFree);
}

void UIBuyProps::OnClose() {
    AudioManager::Instance().PlaySoundButtonClick();
    BeginLeaving(Object());
    TweenFade(contentGo->Get<CanvasGroup>(), 0, kFadeOutSeconds);
    TweenLocalMoveY(contentGo, startPosTrans->LocalPosition().y, kSlideSeconds).SetEase(Ease::OutQuint);
    // The object is switched off only when this fade ends, which takes as long as the move. Doing
    // it at once would cut the closing animation short.
    TweenFade(Object().Get<Image>(), 0, kSlideSeconds).OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

}  // namespace Korvane::Vardelle

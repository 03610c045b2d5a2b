/*
 * Sells one of the items for the start of a level, for coins or for a video. Show keeps the index
 * for the later purchase and uses it for both the page and the ware, so `pages` has to follow the
 * order of the wares. When Buy() refuses, the player is led to the store just as by the store
 * button.
 */
#include "ui_level/pre_level/ui_buy_game_before_item.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_level/wares.h"
#include "ui_meta/home/game_main_page.h"

namespace Korvane::Vardelle {

void UIBuyGameBeforeItem::FindComponents() {
    btnFree = DelegateButton("ButtonFree", &UIBuyGameBeforeItem::OnButtonFreeClick);
    DelegateButton("ButtonBuy", &UIBuyGameBeforeItem::OnButtonBuyClick);
    DelegateButton("Price/ButtonStore", &UIBuyGameBeforeItem::OnButtonBuyCoinClick);
    textPrice = FindGameObject<Text>("Price/Text");
}

void UIBuyGameBeforeItem::Show(int index) {
    currentPropIndex = index;
    Object().SetActive(true);
    ShowInAnim();
    for (int item = 0; item < std::ssize(pages); ++item) pages[item]->SetActive(item == index);
    btnFree->SetInteractable(AndroidSDKManager::Instance().HasVideo());
    ShowNumber(*textItemPrice, BeforeItemWare(index).price);
    RefreshView();
}

void UIBuyGameBeforeItem::RefreshView() {
    ShowCoins(*textPrice);
}

void UIBuyGameBeforeItem::OnButtonBuyClick() {
    if (!BeforeItemWare(currentPropIndex).Buy()) OnButtonBuyCoinClick();
}

void UIBuyGameBeforeItem::OnButtonFreeClick() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    // Show set the button when the popup opened; the video may have gone since then.
    if (!bridge.HasVideo()) return;
    bridge.Use("video_buy_pre_item");
    bridge.ShowVideo(true, btnFree, AdjustEventName::n_video_freepower);
    // The popup closes as soon as the video is called for, whereas a purchase with coins leaves it
    // open.
    Object().SetActive(false);
}

void UIBuyGameBeforeItem::OnButtonBuyCoinClick() {
    // Outside the map the store is a panel, and this popup isn't closed for it, so the player can
    // go on to buy with the same index.
    if (CurrentSceneName() != Configure::LevelSelect) return UIManager::Instance().ShowPanel(UIType::Store);

    // On the map the shop is a tab of the home page.
    OnClose();
    GameMainPage::JumpTo(HomeTab::Shop);
}

}  // namespace Korvane::Vardelle

/*
 * Dresses one shop panel for two places, by the name of the current scene, and passes its buttons
 * on to the host. The look is settled in `FindComponents`, before `OnStart` reports the visit and
 * fills in the coins. Purchases go through `StartPurchase`, and the free coins go through a video.
 */
#include "ui_meta/shop/ui_store.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/config/configure.h"
#include "shell/config/sorting_orders.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/shop/purchase_item.h"

namespace Korvane::Vardelle {
namespace {

constexpr Color kDimmedLevel = kBlack.WithAlpha(0.546875f);

bool IsInLevel() {
    return CurrentSceneName() == Configure::LevelPlay;
}

}  // namespace

void UIStore::FindComponents() {
    // Read once, so that the sorting order, the background and the buttons all follow the same
    // answer.
    const bool inLevel = IsInLevel();
    Object().Get<Canvas>()->sortingOrder =
        inLevel ? SortingOrders::UI_Store_InLevelPlay : SortingOrders::UI_Store_InLevelSelect;
    // The colour is partly transparent, so the level still shows behind the dialog.
    if (inLevel) Object().Get<Image>()->color = kDimmedLevel;
    FindGameObject("RawImage")->SetActive(!inLevel);
    FindGameObject("ImageTitle")->SetActive(!inLevel);
    FindGameObject("ImageSign")->SetActive(inLevel);
    btnClose->Object().SetActive(inLevel);
    btnFreeCoin->onClick.Add(this, &UIStore::OnFreeCoin);
}

void UIStore::OnStart() {
    BaseUIPanel::OnStart();
    WexleyEventManager::Instance().WexleyEnterPage(Pellorin::PageType::PAGE_SHOP);
    btnFreeCoin->Object().SetActive(AndroidSDKManager::Instance().HasVideo());
    RefreshView();
}

void UIStore::RefreshView() {
    // Only the coin count is written anew. Whether the free coin button is shown was decided in
    // `OnStart`.
    ShowCoins(*textCoinCount);
}

void UIStore::BuyItem(std::string_view itemName) {
    Log::Info("Buy Item: {}", itemName);
    StartPurchase(itemName);
}

void UIStore::OnFreeCoin() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    // Asked again at the tap, since a video that was there when the panel opened may be gone by
    // now.
    if (!bridge.HasVideo()) return;
    bridge.Use(Configure::USE_VIDEO_STORE);
    bridge.ShowVideo(true, btnFreeCoin);
}

}  // namespace Korvane::Vardelle

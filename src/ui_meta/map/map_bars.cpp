/*
 * Wires up the bars above and below the map. The top bar shows the coins, refreshed on UI_Refresh,
 * and its coin button goes through UIBottomLevelSelect::OpenShop, so that the shop opens as a tab.
 * The bottom bar keeps one current tab index; OnToggleClick moves it, redraws the toggles, and
 * swaps the old tab's panel for the new one.
 */
#include "ui_meta/map/map_bars.h"

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "host/android_sdk_manager.h"
#include "shell/config/sorting_orders.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/map/free_coins_video.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kVideoCoins = 100;

// Indexed like the toggles. The middle tab is the map itself, which has no panel to show or hide;
// the bar starts there.
constexpr std::array kPanelOfTab{UIType::Store, UIType::None, UIType::Rank};
constexpr int kShopTab = 0;

}  // namespace

void UITopLevelSelect::OnCreate() {
    Object().Get<Canvas>()->sortingOrder = SortingOrders::UI_TopLevelSelect;
    if (const Ref<Button> btnBuyLife = Object().Find<Button>("Life/Button")) {
        btnBuyLife->onClick.Add(this, [] { UIManager::Instance().ShowPanel(UIType::BuyLife); });
    }
    BindButton(this, "Coin/Button", UIBottomLevelSelect::OpenShop);
    BindButton(this, "Button_SubmitScore",
               [] { AndroidSDKManager::Instance().CallSDK(Pellorin::SDKID::submitHightLevelScore); });
    SetUpFreeCoins();
}

void UITopLevelSelect::SetUpFreeCoins() {
    const Ref<Button> btnFreeCoin = Object().Find<Button>("ButtonFreeCoin");
    // Decided once, when the bar is created; RefreshView updates only the coins and does not bring
    // the button back.
    const bool offered = GameDataManager::Instance().CanShowVideo(VideoADPosition::RightTopBar) &&
                         AndroidSDKManager::Instance().HasVideo();
    btnFreeCoin->Object().SetActive(offered);
    btnFreeCoin->SetInteractable(offered);
    btnFreeCoin->onClick.Add(this, [btnFreeCoin] {
        AndroidSDKManager::Instance().SLog("ShowVideo1");
        PlayFreeCoinsVideo(*btnFreeCoin, kVideoCoins, CountVideo::Yes);
    });
}

void UITopLevelSelect::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UITopLevelSelect::RefreshView);
    RefreshView();
}

void UITopLevelSelect::RefreshView() {
    ShowCoins(*Object().Find<Text>("Coin/Text"));
}

void UIBottomLevelSelect::OnCreate() {
    Object().Get<Canvas>()->sortingOrder = SortingOrders::UI_BottomLevelSelect;
    ShowToggles();
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->onValueChanged.Add(this, [this, index](bool) {
            // Ignores the events that ShowToggles raises itself; otherwise each SetIsOn that
            // changes a toggle would call back into OnToggleClick.
            if (!settingToggles) OnToggleClick(index);
        });
    }
}

void UIBottomLevelSelect::OpenShop() {
    if (const Ref<UIBottomLevelSelect> bar = FindComponent<UIBottomLevelSelect>()) {
        bar->OnToggleClick(kShopTab);
    }
}

void UIBottomLevelSelect::OnToggleClick(int index) {
    const int left = std::exchange(currentToogleIndex, index);
    // Comes before the early return because a tap on the current tab may have switched its toggle
    // off, and this sets it on again.
    ShowToggles();
    if (index == left) return;

    UIManager& panels = UIManager::Instance();
    // From the leaderboard to the shop, left is 2 and index 0: Rank is hidden, then Store is
    // shown. From the map, left is 1 and there is nothing to hide.
    if (kPanelOfTab.at(left) != UIType::None) panels.HidePanel(kPanelOfTab[left], true);
    if (kPanelOfTab.at(index) != UIType::None) panels.ShowPanel(kPanelOfTab[index]);
}

void UIBottomLevelSelect::ShowToggles() {
    settingToggles = true;
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->SetIsOn(index == currentToogleIndex);
    }
    settingToggles = false;
}

}  // namespace Korvane::Vardelle

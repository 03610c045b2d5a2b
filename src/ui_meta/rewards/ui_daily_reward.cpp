/*
 * Pays the day's reward when the panel is created, and a second share through the ad button. The
 * day is read from `GameDataManager` for each payment and again for the popup. Closing and the ad
 * button both end in `Collect`, which runs once, shows the total and pays nothing itself.
 */
#include "ui_meta/rewards/ui_daily_reward.h"

#include "engine/ui/controls/button.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

// A day outside the week gives an empty list, so nothing is paid. Day 7 taken twice gives four of
// each booster.
Rewards TodaysReward(int times) {
    Rewards rewards = UIDailyReward::RewardOfDay(GameDataManager::Instance().DailyRewardDays());
    for (auto& [type, amount] : rewards) amount *= times;
    return rewards;
}

}  // namespace

void UIDailyRewardItem::OnCreate() {
    // Cards start as not collected, and the panel opens those that are due in its `OnStart`.
    ShowFace(false, false);
}

void UIDailyRewardItem::Open(bool isToday) {
    ShowFace(true, isToday);
}

void UIDailyRewardItem::ShowFace(bool collected, bool glowing) {
    Object().Find("ImageFG")->SetActive(!collected);
    Object().Find("ImageComplete")->SetActive(collected);
    Object().Find("effect_glow")->SetActive(glowing);
}

Rewards UIDailyReward::RewardOfDay(int day) {
    using enum VideoRewardType;
    switch (day) {
        case 1: return {{Coin, 10}};
        case 2: return {{Hammer, 1}};
        case 3: return {{Coin, 30}};
        case 4: return {{Bomb, 1}};
        case 5: return {{Coin, 50}};
        case 6: return {{Coin, 100}};
        case 7: return {{Bomb, 2}, {Hammer, 2}, {Same, 2}};
        default: return {};
    }
}

void UIDailyReward::OnCreate() {
    BaseUIPanel::OnCreate();
    GrantRewards(TodaysReward(kPlain));
}

void UIDailyReward::FindComponents() {
    btnAD = DelegateButton("ButtonAD", &UIDailyReward::OnBtnADClick);
    btnCloseNoAD = DelegateButton("ButtonCloseNoAD", &UIDailyReward::OnClose);
}

void UIDailyReward::OnStart() {
    BaseUIPanel::OnStart();
    const bool noAD = !AndroidSDKManager::Instance().HasVideo();
    // With a video the player sees the ad button and the ordinary close button. Without one,
    // `btnCloseNoAD` stands in for both.
    btnAD->Object().SetActive(!noAD);
    btnClose->Object().SetActive(!noAD);
    btnCloseNoAD->Object().SetActive(noAD);

    const int days = GameDataManager::Instance().DailyRewardDays();
    // On day 3 the cards 1 to 3 are opened and the third glows. On day 9 all seven are opened and
    // none glows, since no card equals the day.
    for (int day = 1; day <= std::min(days, kDays); ++day) {
        FindGameObject<UIDailyRewardItem>(fmt::format("DailyRewardItem{}", day))->Open(day == days);
    }
}

void UIDailyReward::OnBtnADClick() {
    // Keeps a further tap from paying again once the reward has been collected.
    if (collected) return;
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (bridge.HasVideo()) {
        WexleyEventManager::Instance().WexleyWatchVideo(AdjustEventName::n_video_login);
        bridge.ShowVideo(false, btnAD);
    }
    // The plain share was paid in `OnCreate`, so only the difference is due. On day 1 this adds 10
    // coins, while the popup shows the full 20.
    GrantRewards(TodaysReward(kDoubled - kPlain));
    Collect(kDoubled);
}

void UIDailyReward::Collect(int times) {
    if (std::exchange(collected, true)) return;
    ShowRewards(TodaysReward(times));
    // The base version is named on purpose: this class's own `OnClose` leads back here, where
    // `collected` is already set, and the panel would stay open.
    BaseUIPanel::OnClose();
}

}  // namespace Korvane::Vardelle

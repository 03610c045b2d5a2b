#pragma once

#include "shell/panels/base_ui_panel.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {

/// The card of one day.
class UIDailyRewardItem final : public Component {
public:
    /// Marks it as collected. Today's card glows as well.
    void Open(bool isToday);

private:
    void OnCreate() override;
    void ShowFace(bool collected, bool glowing);
};

/// The week of login rewards. It pays the day's reward as it is made, so that nothing is lost however it is
/// left, and as much again for a video. The popup tells of both as it closes.
class UIDailyReward final : public BaseUIPanel {
public:
    static constexpr int kDays = 7;

    /// The plain reward of a day from 1 to 7; nothing for any other.
    static Rewards RewardOfDay(int day);

    UIType GetUIType() const override { return UIType::DailyReward; }
    void OnClose() override { Collect(kPlain); }
    void OnBtnADClick();

private:
    // How many times over the day's reward is taken.
    static constexpr int kPlain = 1;
    static constexpr int kDoubled = 2;

    void OnCreate() override;
    void FindComponents() override;
    void OnStart() override;

    void Collect(int times);

    Ref<Button> btnAD, btnCloseNoAD;
    bool collected = false;
};

}  // namespace Korvane::Vardelle

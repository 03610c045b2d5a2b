#pragma once

#include <string_view>

namespace Korvane::Vardelle {

/// The kinds of panel. `RaycastMask` to `VideoReward` are dialogs; the rest are pages.
enum class UIType {
    None,
    RaycastMask,
    Store,
    BuyLife,
    BuyBeforeItem,
    LevelInfo,
    QuitGame,
    DailyReward,
    Rank,
    GiftboxTip,
    GetProps,
    VideoReward,
    Discount,
    Discount0099,
    Discount0499,
    Discount0999,
    Discount1999,
    Discount4999,
    Discount9999,
    GameMainPage,
    SmallLevelPage,
    StarsRewardPage,
    RatePage,
    WinWithAD,
    FailWithAD,
    SettingPage,
    BigLevelPage,
    GiftOpenPage,
    ChangeNamePage,
    UIPanelBonusTimeContinue,
    UIPanelTrophy,
    UIPanelEpisodeUnlock,
};

constexpr bool IsDialog(UIType type) {
    return type >= UIType::RaycastMask && type <= UIType::VideoReward;
}

std::string_view NameOf(UIType type);

/// The path of the kind's template; empty for `None` and `Discount`.
std::string_view GetUIPath(UIType type);

}  // namespace Korvane::Vardelle

/*
 * Translates a panel kind into its log name and template path by using the enum's value as an
 * index into one table.
 */
#include "shell/panels/ui_type.h"

#include <array>

namespace Korvane::Vardelle {
namespace {

// One row per kind, 32 in all. The array's size follows from the last enumerator, so a kind added
// behind it must also replace it in the size. Too many rows do not compile, but a forgotten one
// does: the kinds after the gap take their neighbour's row, and the last is left blank.
struct PanelKind {
    std::string_view name, path;
};

/// In the order of `UIType`.
constexpr std::array<PanelKind, static_cast<int>(UIType::UIPanelEpisodeUnlock) + 1> kKinds{{
    {"None", ""},
    {"RaycastMask", "Prefabs/UI/PanelRaycastMask"},
    {"Store", "Prefabs/UI/PanelStore"},
    {"BuyLife", "Prefabs/UI/PanelBuyLife"},
    {"BuyBeforeItem", "Prefabs/UI/PanelBuyGameBeforeItem"},
    {"LevelInfo", "Prefabs/UI/PanelLevelInfo"},
    {"QuitGame", "Prefabs/UI/PanelQuitGame"},
    {"DailyReward", "Prefabs/UI/PanelDailyReward"},
    {"Rank", "Prefabs/UI/PanelRank"},
    {"GiftboxTip", "Prefabs/UI/PanelGiftboxTip"},
    {"GetProps", "Prefabs/UI/PanelGetProps"},
    {"VideoReward", "Prefabs/UI/PanelVideoReward"},
    {"Discount", ""},
    {"Discount0099", "Prefabs/UI/PanelDiscount0099"},
    {"Discount0499", "Prefabs/UI/PanelDiscount0499"},
    {"Discount0999", "Prefabs/UI/PanelDiscount0999"},
    {"Discount1999", "Prefabs/UI/PanelDiscount1999"},
    {"Discount4999", "Prefabs/UI/PanelDiscount4999"},
    {"Discount9999", "Prefabs/UI/PanelDiscount9999"},
    {"GameMainPage", "Prefabs/UI/GameMainPage"},
    {"SmallLevelPage", "Prefabs/UI/SmallLevelPage"},
    {"StarsRewardPage", "Prefabs/UI/StarsRewardPage"},
    {"RatePage", "Prefabs/UI/RatePage"},
    {"WinWithAD", "Prefabs/UI/PanelWinWithAD"},
    {"FailWithAD", "Prefabs/UI/PanelFailWithAD"},
    {"SettingPage", "Prefabs/UI/SettingPage"},
    {"BigLevelPage", "Prefabs/UI/BigLevelPage"},
    {"GiftOpenPage", "Prefabs/UI/GiftOpenPage"},
    {"ChangeNamePage", "Prefabs/UI/ChangeNamePage"},
    {"UIPanelBonusTimeContinue", "Prefabs/UI/UIPanelBonusTimeContinue"},
    {"UIPanelTrophy", "Prefabs/UI/UIPanelTrophy"},
    {"UIPanelEpisodeUnlock", "Prefabs/UI/UIPanelEpisodeUnlock"},
}};

}  // namespace

std::string_view NameOf(UIType type) {
    // Throws std::out_of_range for a value beyond the table, such as a bad cast from a number.
    return kKinds.at(static_cast<int>(type)).name;
}

std::string_view GetUIPath(UIType type) {
    // Store has the value 2 and so gets the third row, "Prefabs/UI/PanelStore".
    return kKinds.at(static_cast<int>(type)).path;
}

}  // namespace Korvane::Vardelle

/*
 * Keeps one table of the panels a player can meet and looks each up in the live scene to tell what
 * is shown. The order of the table is carried through unchanged, so lists of names and the
 * description of the screen run from top to bottom. The late reward is both an entry of the table
 * and the one popup that can be pressed away from here. Nothing is remembered between calls, so an
 * answer may be out of date after the next frame.
 */
#include "headless/game/panels.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "headless/interface.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kClose = "Content/ButtonClose";

constexpr KnownPanel kReward{"PanelVideoReward", {"Content/Button"}};

// Buttons that an entry does not name stay empty views in `waysOut`: "CanvasLoading", for one, has
// two empty ones and "PanelStore" a single empty one.
constexpr KnownPanel kPanels[] = {
    {"QuitQuestion", {"Content/ButtonStay"}},
    {"NoStoreNotice", {"Content/ButtonOk"}},
    {"CanvasLoading"},
    kReward,
    {"PanelStore", {kClose}},
    {"PanelBuyLife", {kClose}},
    {"PanelBuyGameBeforeItem", {kClose}},
    {"GiftOpenPage", {"Content/ButtonComplete"}},
    {"PanelLevelInfo", {kClose}},

    {"UIPanelTrophy"},
    {"UIPanelEpisodeUnlock", {"Content/ButtonContinue"}},
    {"PanelDailyReward", {"Content/ButtonCloseNoAD", kClose}},
    {"PanelGiftboxTip", {kClose}},
    {"StarsRewardPage", {kClose}},
    {"SettingPage", {kClose}},
    {"ChangeNamePage", {kClose}},
    {"SmallLevelPage", {"TopBar/Frame/Button-Back"}},
    {"BigLevelPage", {kClose}},
    {"GameMainPage"},

    {"PanelWin", {"Content/ButtonQuitNoAD", "Content/ButtonQuit"}},
    {"PanelFailed", {"Content/ButtonQuit"}},
    {"PanelOutOfMove", {kClose}},
    {"PanelPause", {"Content/ButtonHome", kClose}},
    {"PanelBuyProps", {kClose}},
    {"NewbieHelp"},
    {"UIPanelBonusTimeContinue", {"Content/Button"}},
    {"PanelTop", {"ButtonPause"}},
};

}  // namespace

bool KnownPanel::IsShown() const {
    return FindObject(name) != nullptr;
}

std::span<const KnownPanel> KnownPanels() {
    return kPanels;
}

std::vector<std::string_view> ShownPanels() {
    std::vector<std::string_view> names;
    for (const KnownPanel& panel : kPanels) {
        if (panel.IsShown()) names.push_back(panel.name);
    }
    return names;
}

std::string DescribeScreen() {
    return fmt::format("{} with {}", CurrentSceneName(), fmt::join(ShownPanels(), ", "));
}

bool DismissLateReward(engine::HeadlessRuntime& game, std::string_view awaits) {
    // "PanelVideoReward/Content/Button" contains the name, so the popup is left for the caller.
    // The default, an empty path, never does.
    if (awaits.find(kReward.name) != std::string_view::npos) return false;
    const Ref<SceneObject> popup = FindObject(kReward.name);
    const Ref<SceneObject> button = popup ? popup->Find(kReward.waysOut[0]) : nullptr;
    // `IsLive` is false for a null button, so the button is dereferenced only when it exists.
    return IsLive(button) && TryClick(game, *button);
}

}  // namespace Korvane::Vardelle

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HeadlessRuntime;
}

namespace Korvane::Vardelle {

/// A page, dialog or bar that a player can come upon.
struct KnownPanel {
    /// The name of its object.
    std::string_view name;
    /// The buttons that lead on towards the home page at no cost in coins, the best first.
    std::array<std::string_view, 2> waysOut;

    bool IsShown() const;
};

/// Every panel on the player's road, those that lie on top first.
std::span<const KnownPanel> KnownPanels();

/// The names of those that are shown now.
std::vector<std::string_view> ShownPanels();

/// "LevelSelect with PanelBuyLife, PanelLevelInfo, GameMainPage"
std::string DescribeScreen();

/// A video pays its coins a moment after the player is back, in a popup that comes over whatever is on the
/// screen then, a board in play too. Presses the popup's way out if it lies on top, unless the path that the
/// caller `awaits` leads into it, and says whether it did.
bool DismissLateReward(engine::HeadlessRuntime& game, std::string_view awaits = {});

}  // namespace Korvane::Vardelle

#pragma once

#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Item;
enum class DevicePerformanceLevel;
enum class FlowState;

/// The name of an event on the bus, with the types of its arguments.
template <class... Args>
struct Message {
    std::string_view name;
};

/// Every event of the game.
namespace MessageEvents {

/// Something that panels show has changed.
inline constexpr Message<> UI_Refresh{"UI_Refresh"};

namespace Performance {
inline constexpr Message<float> PerformanceTestScoreUpdate{"PerformanceTestScoreUpdate"};
}

namespace UI {
/// Carries the share of the preload that is done, from 0 to 1.
inline constexpr Message<float> UISplash_ProgressBarValueChange{"UISplash_ProgressBarValueChange"};
inline constexpr Message<> UISplash_ResourcesLoadComplete{"UISplash_ResourcesLoadComplete"};
}  // namespace UI

namespace Flow {
inline constexpr Message<FlowState> FlowTransition{"flow_transition"};
}

namespace Purchase {
/// Carries the SKU id of a purchase that has been granted.
inline constexpr Message<std::string_view> PurchaseSuccess{"purchase_success"};
}  // namespace Purchase

namespace Parameters {
inline constexpr Message<DevicePerformanceLevel> DevicePerformanceLevelChange{"DevicePerformanceLevelChange"};
}

namespace Game {
/// A piece begins to be destroyed.
inline constexpr Message<Item&> ItemDestroyed{"ItemDestroyed"};
}  // namespace Game

}  // namespace MessageEvents
}  // namespace Korvane::Vardelle

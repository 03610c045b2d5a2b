#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// A statistics event: keys and values in the order in which they are sent.
using StatisticsEvent = OrderedMap<std::string, std::string>;

/// Describes the game's moments as statistics events. Those that tell of moves read the running level.
namespace OzmiraSatisticUtil {

void TrackInitAppliction();
void TrackStart();
void TrackSucc();
void TrackFail();
void TrackPauseRetry();
void TrackPauseExit();
/// A booster or a pre-level item takes effect.
void TrackMagicUse(std::string_view magic);
/// Items are bought for `coinCount` coins.
void TrackCoinUse(std::string_view magicBuy, int coinCount);

}  // namespace OzmiraSatisticUtil

/// Sends statistics events to the host.
namespace OzmiraStatistic {

/// Lines of key=value, joined by CR LF. Nothing is escaped.
std::string ConvertToString(const StatisticsEvent& event);
void TrackEvent(const StatisticsEvent& event);

}  // namespace OzmiraStatistic
}  // namespace Korvane::Vardelle

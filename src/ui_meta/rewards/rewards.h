#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "shell/prelude.h"
#include "ui_meta/rewards/video_reward_type.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

/// Amounts by kind, in the order in which they are granted and shown.
using Rewards = OrderedMap<VideoRewardType, int>;

/// As the hours of an `InfiniteLife`: lives never run out again.
inline constexpr int kLivesForEver = -1;

/// Adds them to what the player owns, and saves them in one write with whatever was changed in place before.
void GrantRewards(const Rewards& rewards);

/// Lists them in the reward popup, which it opens if need be.
void ShowRewards(const Rewards& rewards);

/// The kind that a saved gift list names. Throws for any other text.
VideoRewardType ParseRewardType(std::string_view name);

/// One row of a panel's icon table.
struct VideoRewardItem {
    VideoRewardType type;
    const Sprite* sprite;
};

/// Null for a kind that the table lacks.
const Sprite* IconOf(VideoRewardType type, const std::vector<VideoRewardItem>& icons);

/// The amount as it stands beside its icon: "x30", and for infinite lives "24h" or "∞".
std::string AmountText(VideoRewardType type, int amount);

}  // namespace Korvane::Vardelle

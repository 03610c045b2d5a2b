#pragma once

#include "engine/core/ordered_map.h"
#include "shell/panels/base_ui_panel.h"
#include "ui_meta/rewards/video_reward_type.h"

namespace Korvane::Vardelle {

/// The popup that lists what the player has just received. It grants nothing itself.
class UIVideoReward final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::VideoReward; }

    /// Adds one line.
    void SetItem(VideoRewardType type, int amount) { rewardMap[type] = amount; }
    /// Replaces all lines.
    void SetItem(OrderedMap<VideoRewardType, int> datas) { rewardMap = std::move(datas); }

    OrderedMap<VideoRewardType, int> rewardMap;
};

}  // namespace Korvane::Vardelle

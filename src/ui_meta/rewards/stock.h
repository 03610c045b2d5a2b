#pragma once

#include "ui_meta/rewards/video_reward_type.h"

namespace Korvane::Vardelle {

// The player's coins, boosters and pre-level items by kind. Lives are no stock: both throw for them.

int StockOf(VideoRewardType type);
void SetStockOf(VideoRewardType type, int value);

}  // namespace Korvane::Vardelle

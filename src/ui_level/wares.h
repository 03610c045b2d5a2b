#pragma once

#include <algorithm>

#include "board/core/booster_type.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/rewards/video_reward_type.h"

namespace Korvane::Vardelle {

/// A booster or a pre-level item, as it is kept and sold.
struct Ware {
    /// How many one purchase brings.
    static constexpr int kPack = 3;

    int Stock() const { return (GameDataManager::Instance().*count)(); }
    void SetStock(int value) const { (GameDataManager::Instance().*setCount)(value); }
    /// Takes one from the stock, if there is one.
    void UseOne() const { SetStock(std::max(Stock() - 1, 0)); }
    /// Takes the price, adds a pack, reports that and shows the reward popup. With too few coins nothing
    /// happens and the result is false.
    bool Buy() const;

    int price;
    int (GameDataManager::*count)() const;
    void (GameDataManager::*setCount)(int);
    std::string_view statisticsName;
    std::string_view propName;
    VideoRewardType reward;
};

const Ware& BoosterWare(BoosterType type);
/// 0 is the line breaker, 1 the bomb and 2 the rainbow.
const Ware& BeforeItemWare(int index);

}  // namespace Korvane::Vardelle

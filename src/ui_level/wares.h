#pragma once

#include <algorithm>
#include <string_view>

#include "board/core/booster_type.h"
#include "ui_meta/rewards/stock.h"

namespace Korvane::Vardelle {

/// A booster or a pre-level item, as it is kept and sold.
struct Ware {
    /// How many one purchase brings.
    static constexpr int kPack = 3;

    int Stock() const { return StockOf(reward); }
    void SetStock(int value) const { SetStockOf(reward, value); }
    /// Takes one from the stock, if there is one.
    void UseOne() const { SetStock(std::max(Stock() - 1, 0)); }
    /// Takes the price, adds a pack, reports that and shows the reward popup. With too few coins nothing
    /// happens and the result is false.
    bool Buy() const;

    int price;
    std::string_view statisticsName;
    std::string_view propName;
    VideoRewardType reward;
};

const Ware& BoosterWare(BoosterType type);

// Pre-level items go by index. The line breaker is 0.
inline constexpr int kPreLevelBomb = 1;
inline constexpr int kPreLevelRainbow = 2;

const Ware& BeforeItemWare(int index);

}  // namespace Korvane::Vardelle

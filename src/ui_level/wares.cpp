/*
 * Keeps the tables of what can be sold, and carries out a purchase in coins. The lookups return
 * references into constant tables, which stay valid for the whole run, while the stock itself lies
 * with the rewards code.
 */
#include "ui_level/wares.h"

#include <array>

#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "shell/config/configure.h"
#include "shell/config/price.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

/// In the order of `BoosterType`.
constexpr std::array kBoosters{
    Ware{Price::GetMagicPrice(BoosterType::SingleDestroy), "hammer", Configure::PROP_HAMMER,
         VideoRewardType::Hammer},
    Ware{Price::GetMagicPrice(BoosterType::BombDestroy), "bomb", Configure::PROP_BOMB, VideoRewardType::Bomb},
    Ware{Price::GetMagicPrice(BoosterType::SameDestroy), "same", Configure::PROP_SAME, VideoRewardType::Same},
};

// `BeforeItemWare` looks up by position, so the order must agree with `kPreLevelBomb` and
// `kPreLevelRainbow`.
constexpr std::array kBeforeItems{
    Ware{Price::GameBeforeItemColRow, "beforelineline", Configure::PROP_PRE_COLROW,
         VideoRewardType::BeforeColRow},
    Ware{Price::GameBeforeItemBomb, "beforebombbomb", Configure::PROP_PRE_BOMB, VideoRewardType::BeforeBomb},
    Ware{Price::GameBeforeItemRainbow, "beforeSame", Configure::PROP_PRE_SAME, VideoRewardType::BeforeSame},
};

}  // namespace

bool Ware::Buy() const {
    // A balance equal to the price is enough. This test comes before any change, so a refusal
    // leaves nothing to undo.
    if (StockOf(VideoRewardType::Coin) < price) return false;

    // The price goes in as a negative coin reward, in the same call as the pack of three.
    GrantRewards({{VideoRewardType::Coin, -price}, {reward, kPack}});
    OzmiraSatisticUtil::TrackCoinUse(statisticsName, price);
    AndroidSDKManager::Instance().BuyProp(propName);
    ShowRewards({{reward, kPack}});
    return true;
}

const Ware& BoosterWare(BoosterType type) {
    // Counts from `SingleDestroy`, which is entry 0. `at` throws for a type outside the table.
    return kBoosters.at(static_cast<int>(type) - static_cast<int>(BoosterType::SingleDestroy));
}

const Ware& BeforeItemWare(int index) {
    return kBeforeItems.at(index);
}

}  // namespace Korvane::Vardelle

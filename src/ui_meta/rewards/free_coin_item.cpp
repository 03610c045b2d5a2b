/*
 * Pays a fixed sum of coins through the shared reward path and then schedules its object's
 * removal, unless `AddCoin` is off.
 */
#include "ui_meta/rewards/free_coin_item.h"

#include "engine/scene/scene.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kSecondsToRemoval = 6;

}  // namespace

void FreeCoinItem::GetFreeCoin() {
    if (!AddCoin) return;
    GrantRewards({{VideoRewardType::Coin, kCoins}});
    Destroy(Object(), kSecondsToRemoval);
}

}  // namespace Korvane::Vardelle

#include "ui_level/wares.h"

#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "shell/config/price.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

using Player = GameDataManager;

/// In the order of `BoosterType`.
constexpr std::array kBoosters{
    Ware{Price::GetMagicPrice(BoosterType::SingleDestroy), &Player::SingleBoosterCount,
         &Player::SetSingleBoosterCount, "hammer", "prop_hammer", VideoRewardType::Hammer},
    Ware{Price::GetMagicPrice(BoosterType::BombDestroy), &Player::BombBoosterCount,
         &Player::SetBombBoosterCount, "bomb", "prop_bomb", VideoRewardType::Bomb},
    Ware{Price::GetMagicPrice(BoosterType::SameDestroy), &Player::SameBoosterCount,
         &Player::SetSameBoosterCount, "same", "prop_same", VideoRewardType::Same},
};

constexpr std::array kBeforeItems{
    Ware{Price::GameBeforeItemColRow, &Player::GameBeforeItemColRowBreaker,
         &Player::SetGameBeforeItemColRowBreaker, "beforelineline", "prop_pre_colrow",
         VideoRewardType::BeforeColRow},
    Ware{Price::GameBeforeItemBomb, &Player::GameBeforeItemBombBreaker, &Player::SetGameBeforeItemBombBreaker,
         "beforebombbomb", "prop_pre_bomb", VideoRewardType::BeforeBomb},
    Ware{Price::GameBeforeItemRainbow, &Player::GameBeforeItemRainbow, &Player::SetGameBeforeItemRainbow,
         "beforeSame", "prop_pre_same", VideoRewardType::BeforeSame},
};

}  // namespace

bool Ware::Buy() const {
    Player& player = Player::Instance();
    if (player.CoinCount() < price) return false;

    player.SetCoinCount(player.CoinCount() - price);
    SetStock(Stock() + kPack);
    OzmiraSatisticUtil::TrackCoinUse(statisticsName, price);
    AndroidSDKManager::Instance().BuyProp(propName);
    ShowRewards({{reward, kPack}});
    return true;
}

const Ware& BoosterWare(BoosterType type) {
    return kBoosters.at(static_cast<int>(type) - static_cast<int>(BoosterType::SingleDestroy));
}

const Ware& BeforeItemWare(int index) {
    return kBeforeItems.at(index);
}

}  // namespace Korvane::Vardelle

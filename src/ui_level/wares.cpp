#include "ui_level/wares.h"

#include <array>

#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "shell/config/configure.h"
#include "shell/config/price.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

using Player = GameDataManager;

/// In the order of `BoosterType`.
constexpr std::array kBoosters{
    Ware{Price::GetMagicPrice(BoosterType::SingleDestroy), &Player::SingleBoosterCount,
         &Player::SetSingleBoosterCount, "hammer", Configure::PROP_HAMMER, VideoRewardType::Hammer},
    Ware{Price::GetMagicPrice(BoosterType::BombDestroy), &Player::BombBoosterCount,
         &Player::SetBombBoosterCount, "bomb", Configure::PROP_BOMB, VideoRewardType::Bomb},
    Ware{Price::GetMagicPrice(BoosterType::SameDestroy), &Player::SameBoosterCount,
         &Player::SetSameBoosterCount, "same", Configure::PROP_SAME, VideoRewardType::Same},
};

constexpr std::array kBeforeItems{
    Ware{Price::GameBeforeItemColRow, &Player::GameBeforeItemColRowBreaker,
         &Player::SetGameBeforeItemColRowBreaker, "beforelineline", Configure::PROP_PRE_COLROW,
         VideoRewardType::BeforeColRow},
    Ware{Price::GameBeforeItemBomb, &Player::GameBeforeItemBombBreaker, &Player::SetGameBeforeItemBombBreaker,
         "beforebombbomb", Configure::PROP_PRE_BOMB, VideoRewardType::BeforeBomb},
    Ware{Price::GameBeforeItemRainbow, &Player::GameBeforeItemRainbow, &Player::SetGameBeforeItemRainbow,
         "beforeSame", Configure::PROP_PRE_SAME, VideoRewardType::BeforeSame},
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

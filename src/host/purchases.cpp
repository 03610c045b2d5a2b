#include "host/purchases.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/config/sku_id.h"
#include "shell/config/static_config_manager.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_meta/rewards/ui_video_reward.h"

namespace Korvane::Vardelle {
namespace {

using ConfigData::SKUConfigData;
using Player = GameDataManager;
using Rewards = OrderedMap<VideoRewardType, int>;

/// A column of the SKU table and the player's stock that it adds to.
struct Goods {
    VideoRewardType type;
    int SKUConfigData::*amount;
    int (Player::*get)() const;
    void (Player::*set)(int);
};

constexpr Goods kGoods[] = {
    {VideoRewardType::Coin, &SKUConfigData::coinAmount, &Player::CoinCount, &Player::SetCoinCount},
    {VideoRewardType::BeforeSame, &SKUConfigData::beforeRainbow, &Player::GameBeforeItemRainbow,
     &Player::SetGameBeforeItemRainbow},
    {VideoRewardType::BeforeBomb, &SKUConfigData::beforeBomb, &Player::GameBeforeItemBombBreaker,
     &Player::SetGameBeforeItemBombBreaker},
    {VideoRewardType::Hammer, &SKUConfigData::hammerAmount, &Player::SingleBoosterCount,
     &Player::SetSingleBoosterCount},
    {VideoRewardType::Bomb, &SKUConfigData::bomb, &Player::BombBoosterCount, &Player::SetBombBoosterCount},
    {VideoRewardType::Same, &SKUConfigData::same, &Player::SameBoosterCount, &Player::SetSameBoosterCount},
};

void GrantInfiniteLife(int hours) {
    if (hours > 0) {
        InitScript::SetInfiniteLifeTime(hours);
    } else {
        InitScript::SetNoLifeLimit();
    }
    Player::AnnounceChange();
}

Rewards Grant(const SKUConfigData& item) {
    Player& player = Player::Instance();
    Rewards granted;
    for (const Goods& goods : kGoods) {
        const int amount = item.*goods.amount;
        if (amount <= 0) continue;
        (player.*goods.set)((player.*goods.get)() + amount);
        granted[goods.type] = amount;
    }
    player.SetTotalPayMoney(player.TotalPayMoney() + item.usd);
    if (item.infiniteLifeTime != 0) {
        GrantInfiniteLife(item.infiniteLifeTime);
        granted[VideoRewardType::InfiniteLife] = item.infiniteLifeTime;
    }
    return granted;
}

void Show(const Rewards& rewards) {
    Guarded("reward popup", [&rewards] {
        const auto popup = UIManager::Instance().ShowAndGetPanel<UIVideoReward>(UIType::VideoReward);
        if (popup) popup->SetItem(rewards);
    });
}

}  // namespace

void BuySuccess(std::string_view id) {
    const SKUConfigData* item = StaticConfigManager::Instance().GetSKUConfigData(id);
    if (!item) return;

    Player::Instance().SetRemoveAds(true);
    AndroidSDKManager::Instance().SetHomeInterstitialFalse();
    Show(Grant(*item));

    WexleyEventManager::Instance().WexPurchaseSuccess(id);
    WexleyEventManager::Instance().WexPurchaseTimes();
    InitScript::AddTotalPayTime(1);
    if (id == Pellorin::SKUID::beginnerBundle) InitScript::BuyBiginnerBundle();
    Messenger::Broadcast(MessageEvents::Purchase::PurchaseSuccess, id);
}

void GrantVideoCoins(int coins) {
    Player& player = Player::Instance();
    player.SetCoinCount(player.CoinCount() + coins);
    Show({{VideoRewardType::Coin, coins}});
}

}  // namespace Korvane::Vardelle

/*
 * Turns a purchase or a watched video into goods for the player. `BuySuccess` looks the id up in
 * the SKU table, and `ContentsOf` turns the row into rewards. Purchases and videos then share
 * `GrantAndShow`, which grants first and shows the popup second. The purchase is announced last,
 * so listeners find the goods and the payment total already updated.
 */
#include "host/purchases.h"

#include "engine/core/log.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/config/sku_id.h"
#include "shell/config/tables/static_config_manager.h"
#include "shell/events/messenger.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

using ConfigData::SKUConfigData;

/// A column of the SKU table and what it grants.
constexpr std::pair<VideoRewardType, int SKUConfigData::*> kGoods[] = {
    {VideoRewardType::Coin, &SKUConfigData::coinAmount},
    {VideoRewardType::BeforeSame, &SKUConfigData::beforeRainbow},
    {VideoRewardType::BeforeBomb, &SKUConfigData::beforeBomb},
    {VideoRewardType::Hammer, &SKUConfigData::hammerAmount},
    {VideoRewardType::Bomb, &SKUConfigData::bomb},
    {VideoRewardType::Same, &SKUConfigData::same},
};

// Leaves out what the item does not contain: a row with 100 coins and 0 hammers gives a single
// coin entry. The infinite life time counts whenever it is not zero.
Rewards ContentsOf(const SKUConfigData& item) {
    Rewards contents;
    for (const auto& [type, column] : kGoods) {
        if (item.*column > 0) contents[type] = item.*column;
    }
    if (item.infiniteLifeTime != 0) contents[VideoRewardType::InfiniteLife] = item.infiniteLifeTime;
    return contents;
}

void GrantAndShow(const Rewards& rewards) {
    GrantRewards(rewards);
    // Guarded, so that a failing popup cannot stop the bookkeeping that follows in `BuySuccess`.
    Guarded("reward popup", [&rewards] { ShowRewards(rewards); });
}

}  // namespace

void BuySuccess(std::string_view id) {
    const SKUConfigData* item = StaticConfigManager::Instance().GetSKUConfigData(id);
    // Leaves before anything has changed, the adverts included.
    if (!item) return;

    GameDataManager& player = GameDataManager::Instance();
    player.SetRemoveAds(true);
    AndroidSDKManager::Instance().SetHomeInterstitialFalse();
    GrantAndShow(ContentsOf(*item));
    player.SetTotalPayMoney(player.TotalPayMoney() + item->usd);

    WexleyEventManager::Instance().WexPurchaseSuccess(id);
    WexleyEventManager::Instance().WexPurchaseTimes();
    InitScript::AddTotalPayTime(1);
    if (id == Pellorin::SKUID::beginnerBundle) InitScript::BuyBiginnerBundle();
    Messenger::Broadcast(MessageEvents::Purchase::PurchaseSuccess, id);
}

void GrantVideoCoins(int coins) {
    GrantAndShow({{VideoRewardType::Coin, coins}});
}

}  // namespace Korvane::Vardelle

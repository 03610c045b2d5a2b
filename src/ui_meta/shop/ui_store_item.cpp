/*
 * Fills a shop card from the SKU row that `itemName` selects, and sends a tap on to the store
 * panel. Every offer gets a price and its coins, and a pack also gets a title and its groups of
 * items. Parts that a card lacks are passed over, so one component serves cards of different
 * layouts.
 */
#include "ui_meta/shop/ui_store_item.h"

#include "engine/ui/text.h"
#include "shell/config/tables/static_config_manager.h"
#include "shell/panels/ui_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/rewards/rewards.h"
#include "ui_meta/shop/ui_store.h"

namespace Korvane::Vardelle {
namespace {

using ConfigData::SKUConfigData;

/// A group under "Props" and the column of the SKU table that it shows.
struct Group {
    std::string_view name;
    // Decides only how the amount is written, such as "x2" or "2h".
    VideoRewardType type;
    // A pointer to a member lets one loop read a different column for each group.
    int SKUConfigData::*amount;
};

constexpr Group kPackGroups[] = {
    {"Life", VideoRewardType::InfiniteLife, &SKUConfigData::infiniteLifeTime},
    {"Hammer", VideoRewardType::Hammer, &SKUConfigData::hammerAmount},
    {"BeforeRainbow", VideoRewardType::BeforeSame, &SKUConfigData::beforeRainbow},
    {"Same", VideoRewardType::Same, &SKUConfigData::same},
    {"Bomb", VideoRewardType::Bomb, &SKUConfigData::bomb},
};

}  // namespace

void UIStoreItem::OnCreate() {
    BindButton(this, "ButtonBuy", &UIStoreItem::OnBuy);
}

void UIStoreItem::OnStart() {
    const SKUConfigData* configData = StaticConfigManager::Instance().GetSKUConfigData(itemName);
    // An item that the table lacks leaves the card's texts as they are.
    if (!configData) return;
    Write("ButtonBuy/Text", fmt::format("${}", configData->usd));
    Write("Props/Coins/Text-PurchaseItem-CoinAmount", std::to_string(configData->coinAmount));
    if (!configData->isPack) return;

    Write("TextTitle", configData->name);
    for (const Group& group : kPackGroups) {
        const int amount = configData->*group.amount;
        // Zero hides the group. Endless lives are -1, so their group stays in view.
        SetShown(fmt::format("Props/{}", group.name), amount != 0);
        Write(fmt::format("Props/{}/Text", group.name), AmountText(group.type, amount));
    }
    // This comes after the loop, which has shown the group and written "∞" into its text. For
    // endless lives the image takes the place of that text; for 24 hours the text "24h" stays and
    // the image is hidden.
    const bool forEver = configData->infiniteLifeTime == kLivesForEver;
    SetShown("Props/Life/Text", !forEver);
    SetShown("Props/Life/ImageInfinite", forEver);
}

void UIStoreItem::Write(std::string_view path, std::string_view text) const {
    if (const Ref<Text> label = Object().Find<Text>(path)) label->SetText(text);
}

void UIStoreItem::SetShown(std::string_view path, bool shown) const {
    if (const Ref<SceneObject> part = Object().Find(path)) part->SetActive(shown);
}

void UIStoreItem::OnBuy() {
    Log::Info("OnBuy()");
    // The purchase goes through the store panel, so without one the tap is only logged.
    if (const auto store = UIManager::Instance().GetPanelScript<UIStore>(UIType::Store, false)) {
        store->BuyItem(itemName);
    }
}

}  // namespace Korvane::Vardelle

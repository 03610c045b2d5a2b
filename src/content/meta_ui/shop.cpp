// The shop, as a panel and as the home page's tab. Prices and contents come from the SKU table.

#include "content/meta_ui/home_widgets.h"
#include "content/meta_ui/meta_ui.h"
#include "shell/config/price.h"
#include "shell/config/sku_id.h"
#include "shell/config/sorting_orders.h"
#include "shell/widgets/scrolling/pass_event_scroll_rect.h"
#include "ui_meta/shop/purchase_item.h"
#include "ui_meta/shop/ui_store.h"
#include "ui_meta/shop/ui_store_item.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;
namespace SKUID = Pellorin::SKUID;

// The views own nothing, so what they point to must outlive the offer; the literals and SKU
// constants used here do. An offer made from a SKU alone has no picture and gets the plain card.
struct Offer {
    std::string_view sku;
    std::string_view picture;
    std::string_view card = "UI/card";
};

// Sold only in the home page's tab: FillShopTab adds it, BuildStore does not.
constexpr Offer kBeginnerBundle{SKUID::beginnerBundle, "UI/chest_red_open", "UI/card_coral"};

// Six offers make two rows of three, and AddCoinOffers fixes the grid's height for two rows. A
// seventh would need a taller grid.
constexpr Offer kCoinOffers[] = {
    {SKUID::coin0099, "UI/coins_1"}, {SKUID::coin0499, "UI/coins_2"}, {SKUID::coin0999, "UI/coins_3"},
    {SKUID::coin1999, "UI/coins_4"}, {SKUID::coin4999, "UI/coins_5"}, {SKUID::coin9999, "UI/coins_6"},
};

constexpr Offer kPacks[] = {
    {SKUID::pack0199, "UI/coins_1", "UI/card_blue"},
    {SKUID::pack0399, "UI/coins_2", "UI/card_blue"},
    {SKUID::pack0799, "UI/coins_3", "UI/card_blue"},
    {SKUID::pack1699, "UI/coins_4", "UI/card_purple"},
    {SKUID::pack2499, "UI/coins_5", "UI/card_purple"},
    {SKUID::pack3999, "UI/chest_blue_open", "UI/card_purple"},
    {SKUID::pack5999, "UI/chest_gold_open", "UI/card_gold"},
    {SKUID::pack8999, "UI/coins_6", "UI/card_gold"},
};

/// A pack's groups under "Props", from left to right.
constexpr std::pair<const char*, VideoRewardType> kPackGoods[] = {
    {"Life", VideoRewardType::InfiniteLife},
    {"Hammer", VideoRewardType::Hammer},
    {"Bomb", VideoRewardType::Bomb},
    {"Same", VideoRewardType::Same},
    {"BeforeRainbow", VideoRewardType::BeforeSame},
};

// Three cards and two gaps are 3 * 140 + 2 * 6 = 432 wide; two rows and a gap are 2 * 186 + 6 =
// 378 high.
constexpr Vec2 kCoinCard{140, 186};
constexpr float kGap = 6;

/// A card that is named after its SKU id, with its price on "ButtonBuy".
SceneObject& AddOffer(Host list, const Offer& offer, Vec2 size, const Box& button) {
    // The SKU id serves twice, as the object's name and as `itemName`, which FillShopTab later
    // copies into the PurchaseItem. The button's label starts empty.
    SceneObject& card = AddPlate(list, std::string{offer.sku}, At(0, 0, size.x, size.y), offer.card).Object();
    AddTextButton(card, "ButtonBuy", button, "");
    card.Add<UIStoreItem>().itemName = offer.sku;
    return card;
}

// Shared by coin cards and packs. The box's position counts on a coin card; in a pack the row lays
// the group out and its size is what matters.
void AddCoins(Host props, const Box& box, std::string_view picture) {
    SceneObject& coins = AddGroup(props, "Coins", box);
    AddIcon(coins, "Glow", At(0, 10, 128), "UI/glow").color = Color::Hex(0xfff3a8);
    AddIcon(coins, "Picture", At(0, 17, 100, 86), picture);
    AddLabel(coins, "Text-PurchaseItem-CoinAmount", At(0, -40, 116, 34), "", Outlined(28));
}

void AddCoinOffers(Host list) {
    const LayoutGroup& grid =
        AddGrid(list, "Coins", At(0, 0, kRowWidth, 2 * kCoinCard.y + kGap), 3, kCoinCard, Vec2{kGap});
    for (const Offer& offer : kCoinOffers) {
        SceneObject& card = AddOffer(grid, offer, kCoinCard, At(Anchor::kBottom, 0, 39, 118, 50));
        // The extra "Props" group gives a coin card the same path to its coins, Props/Coins, as a
        // pack has.
        AddCoins(AddGroup(card, "Props"), At(0, 27, 120), offer.picture);
    }
}

void AddPack(Host list, const Offer& offer) {
    SceneObject& card = AddOffer(list, offer, {kRowWidth, 192}, At(Anchor::kBottomRight, -86, 41, 140, 54));
    AddLabel(card, "TextTitle", At(Anchor::kBottomLeft, 144, 42, 248, 40), "", Outlined(29).Left());
    AddPlate(card, "Tray", At(62, 29, 276, 102), "UI/rounded").color = kWhite.WithAlpha(0.6f);

    // The row has no spacing of its own, so the small group "Gap" parts the coins from the goods.
    // Coins, gap and five goods take 120 + 12 + 5 * 53 = 397 of the 408 units.
    LayoutGroup& props = AddRow(card, "Props", At(-4, 29, 408, 120), 0);
    props.alignment = Anchor::kLeft;
    AddCoins(props, At(0, 0, 120), offer.picture);
    AddGroup(props, "Gap", At(0, 0, 12));
    // Every pack gets all five kinds of goods, whatever it contains, with their amounts left
    // empty.
    for (const auto& [name, type] : kPackGoods) {
        SceneObject& goods = AddGroup(props, name, At(0, 0, 53, 90));
        AddIcon(goods, "Icon", At(0, 14, 50), RewardIconPath(type));
        AddLabel(goods, "Text", At(0, -27, 50, 28), "", Ink(22));
    }
    // Lies where the amount of "Life" is written, as a sign to show in its stead. The result of
    // Find is dereferenced unchecked, so this must follow the loop, and the name "Life" must stay
    // in kPackGoods.
    Hidden(AddIcon(*card.Find("Props/Life"), "ImageInfinite", At(0, -27, 38), "UI/infinity"));
}

/// A row with a picture and two lines of words, whose right end is left for a button.
void Describe(Host row, std::string_view picture, std::string_view title, std::string_view detail) {
    AddIcon(row, "Picture", At(Anchor::kLeft, 54, 3, 70), picture);
    AddLabel(row, "TextTitle", At(-26, 18, 176, 32), title, Ink(27).Left());
    AddLabel(row, "TextDetail", At(-26, -12, 176, 24), detail, Ink(18, Palette::kSoftBrown).Left());
}

constexpr Vec2 kPlainRow{kRowWidth, 96};

// Used for the buy button of "No Ads" and for the key drawn on the free coins row, so that the two
// line up.
Box PlainRowButton() {
    return At(Anchor::kRight, -80, 1, 128, 54);
}

// The part that the panel and the tab have in common. Cards appear in the order of these calls:
// coins, "No Ads", then the packs as listed in kPacks.
void AddOffers(Host list) {
    AddCoinOffers(list);
    Describe(AddOffer(list, {SKUID::adsremove}, kPlainRow, PlainRowButton()), "UI/no_ads", "No Ads",
             "Play without breaks");
    for (const Offer& pack : kPacks) AddPack(list, pack);
}

/// The whole row is the button, so that all of it goes once the video has paid.
Button& AddFreeCoins(Host list) {
    Button& row = AddButton(list, "ButtonFreeCoin", At(0, 0, kPlainRow.x, kPlainRow.y), "UI/row_own");
    Describe(row, "UI/video", fmt::format("{} coins", CoinAward::WatchVideo), "Watch a short video");
    // A mere picture of a button, since the row around it already takes the press.
    Image& key = AddPlate(row, "Key", PlainRowButton(), "UI/button_blue");
    AddLabel(key, "Text", Fill({10, 0, 10, 7}), "Free", OnHue(25, Hue::Blue));
    return row;
}

void BuildStore(SceneObject& root) {
    SceneObject& content = Place(AddOverlay(root), Fill());
    MakeCanvas(root, SortingOrders::UI_Store_InLevelSelect);
    AddFrameStates(root);
    AddPageFrame(content, "Shop");
    AddIcon(content, "ImageSign", At(Anchor::kTop, 0, -96, 92), "UI/tab_shop");

    // Added before the widgets so that its fields can be filled as they are made: the coin count
    // here, the free coins button further down.
    auto& store = root.Add<UIStore>();
    store.textCoinCount = LabelOf(AddCounter(content, "Coin", At(Anchor::kTop, 0, -164, 190, 38), "UI/coin"));
    AddRoundButton(content, "ButtonClose", At(Anchor::kTop, 206, -118, 58), "UI/glyph_close", Hue::Coral);

    // The rows must go into the scroll view's content, the object that moves, and not into the
    // scroll view itself.
    SceneObject& list =
        AddScrollList(content, "Scroll View", PageColumn(452, 192, 104), kGap).content->Object();
    // Added ahead of the offers, so it heads the list. The tab has no UIStore to hold this button
    // and leaves the row out.
    store.btnFreeCoin = AddFreeCoins(list);
    AddOffers(list);
}

}  // namespace

void FillShopTab(SceneObject& room) {
    SceneObject& list =
        AddScrollList<PassEventScrollRect>(room, "Scroll View", Fill(), kGap).content->Object();
    AddPack(list, kBeginnerBundle);
    AddOffers(list);
    // Outside the shop panel a `UIStoreItem` only draws its card.
    for (const Ref<UIStoreItem>& card : list.GetAllInChildren<UIStoreItem>()) {
        card->Object().Add<PurchaseItem>().itemID = card->itemName;
    }
}

void AddStorePanel(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::Store), BuildStore);
}

}  // namespace Korvane::Vardelle

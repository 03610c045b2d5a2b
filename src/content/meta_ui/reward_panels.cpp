// The reward popup, the week of daily rewards and the host's free coins.

#include "content/meta_ui/meta_ui.h"
#include "content/scenery/creatures.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/ui/canvas_group.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/config/sorting_orders.h"
#include "ui_meta/rewards/free_coin_item.h"
#include "ui_meta/rewards/ui_daily_reward.h"
#include "ui_meta/rewards/ui_video_reward.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// The popup has no frame, so little must show through behind it.
constexpr Color kDeepWater = Color::Hex(0x061a45, 0.96f);
constexpr Color kBubbleWater = Color::Hex(0x1f7fd6, 0.85f);

// With the gap added to both sides, one step of the grid is 126 by 142.
constexpr Vec2 kDayCard{116, 132};
constexpr float kDayGap = 10;
// The height of the first row's centre. The second row then lies at 162 - 142 = 20 and the last
// day at 162 - 284 = -122.
constexpr float kFirstDaysY = 162;

// One cell of the popup's grid. It is handed over directly as `PropTemplate`, so it has no path in
// the catalog.
void BuildRewardLine(SceneObject& root) {
    Place(root, At(0, 0, 132));
    AddIcon(root, "Water", Fill(5), "UI/disc").color = kBubbleWater;
    AddIcon(root, "Bubble", Fill(), "UI/bubble");
    // Anchored by fractions of the bubble, so it scales with it: 0.62 of a width of 132 is about
    // 82. The sprite and the amount start empty.
    Image& icon = AddIcon(root, "Image", {{0.19f, 0.24f}, {0.81f, 0.84f}}, {});
    AddLabel(icon, "Text", At(Anchor::kBottom, 0, -14, 128, 44), "", Outlined(34));
}

void BuildRewardPopup(SceneObject& root) {
    SceneObject& content = AddOverlay(root, {kLayoutWidth, kLayoutHeight}, kDeepWater);
    MakeCanvas(root, SortingOrders::UI_VideoReward);
    // Made after the content but meant to lie behind it, hence the move to the first place among
    // the siblings.
    AddHalo(root, "Halo", At(0, -50, 620), Palette::kSeaLight).SetSiblingIndex(0);
    AddSparkles(root, "Sparkles", At(0, 0, 440, 560), 12);

    // The column keeps the heading and the button close to however many lines there are.
    content.Add<VerticalLayoutGroup>().spacing = 16;
    // The layout group stacks children in the order they are added, so the heading, the grid and
    // the button must be created in this order.
    SceneObject& heading = AddGroup(content, "Heading", At(0, 0, 400, 180));
    // Tibo is about 210 by 180 at scale 1, so here he takes up about 151 by 130.
    AddTibo(AddGroup(heading, "Tibo", At(0, 22, 0)), "happy").Object().SetLocalScale(0.72f);
    AddRibbon(heading, "Ribbon", At(Anchor::kBottom, 0, 36, 360, 72), "You got");
    // The cast relies on AddGrid making a GridLayoutGroup. With three columns, four rewards give a
    // full row and one centred below it, and the grid's height follows the number of rows.
    auto& grid = static_cast<GridLayoutGroup&>(AddGrid(content, "Grid", At(0, 0, 440), 3, {132, 136}));
    grid.fitHeight = grid.centersLastRow = true;
    Loop(AddTextButton(content, "Button", At(0, 0, 230, 76), "Great!"), Motion::Pulse);

    auto& popup = AnimateDialog(root.Add<UIVideoReward>());
    popup.videoRewardItems = RewardIcons();
    popup.PropTemplate = BuildRewardLine;
}

/// The later a day, the larger its pile of coins.
std::string_view DayIconPath(VideoRewardType type, int amount) {
    if (type != VideoRewardType::Coin) return RewardIconPath(type);
    // The limits are inclusive: 10 coins still show the first pile, 11 to 30 the second, 31 to 50
    // the third, and 51 the fourth.
    if (amount <= 10) return "UI/coins_1";
    if (amount <= 30) return "UI/coins_2";
    return amount <= 50 ? "UI/coins_3" : "UI/coins_4";
}

// `day` counts from 1. The box is passed in because the last day's card is wider than the others,
// and the sparkles take their area from it.
void AddDayCard(Host content, int day, const Box& box) {
    SceneObject& card = AddGroup(content, fmt::format("DailyRewardItem{}", day), box);
    AddPlate(card, "ImageFG", Fill(), day == UIDailyReward::kDays ? "UI/card_purple" : "UI/card_blue");
    // Added after ImageFG and then moved behind it. The glow, added next without a move, stays in
    // front of both.
    AddPlate(card, "Back", Fill(), "UI/row_own").Object().SetSiblingIndex(0);
    Image& glow = AddPlate(card, "effect_glow", Fill(-4), "UI/card_gold");
    AddRays(glow, "Rays", At(0, 0, 136), kWhite);
    AddSparkles(glow, "Sparkles", At(0, 0, box.size.x, box.size.y), 4);

    AddLabel(card, "TextDay", At(Anchor::kTop, 0, -21, 96, 26), fmt::format("Day {}", day), Ink(21));
    const LayoutGroup& row = AddRow(card, "Rewards", Fill({0, 30, 0, 10}), 10);
    // The prizes come from UIDailyReward's own table, so the card shows what that class lists for
    // the day. One prize of 92 fits a card 116 wide; two need 92 + 10 + 92 = 194, which only the
    // wide last card has.
    for (const auto& [type, amount] : UIDailyReward::RewardOfDay(day)) {
        SceneObject& prize = AddGroup(row, "Reward", At(0, 0, 92));
        AddIcon(prize, "Icon", At(0, 8, 80, 68), DayIconPath(type, amount));
        AddLabel(prize, "Text", At(0, -28, 88, 30), AmountText(type, amount), Outlined(25));
    }
    AddIcon(card, "ImageComplete", At(Anchor::kTopRight, -10, -12, 40), "UI/tick");
    card.Add<UIDailyRewardItem>();
}

void BuildDailyReward(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "Daily Reward", .size = {440, 660}});
    AddLabel(content, "TextHint", At(0, 258, 360, 28), "Come back every day for more!", Ink(21));

    const Vec2 step = kDayCard + kDayGap;
    for (int day = 1; day < UIDailyReward::kDays; ++day) {
        // Three days to a row, with Y pointing up. Day 5 has column 4 % 3 - 1 = 0 and row 4 / 3 =
        // 1, so it lies in the middle of the second row; the integer division is what keeps three
        // days on one line.
        const Vec2 place = step * Vec2{(day - 1) % 3 - 1, -((day - 1) / 3)};
        AddDayCard(content, day, At(place.x, kFirstDaysY + place.y, kDayCard.x, kDayCard.y));
    }
    // As wide as three cards and their two gaps: 3 * 126 - 10 = 368. The fixed offset of two steps
    // assumes that the days before it fill no more than two rows.
    AddDayCard(content, UIDailyReward::kDays,
               At(0, kFirstDaysY - 2 * step.y, 3 * step.x - kDayGap, kDayCard.y));

    // Both buttons take this one box because they are alternatives; the choice between them is not
    // made here.
    const Box button = At(0, -246, 256, 76);
    Loop(AddTextButton(content, "ButtonAD", button, "Claim x2", Hue::Blue, "UI/video"), Motion::Pulse);
    Loop(AddTextButton(content, "ButtonCloseNoAD", button, "Claim"), Motion::Pulse);
    AnimateDialog(root.Add<UIDailyReward>());
}

// The bubble rests until 0.6 s, then gathers speed and is 240 higher at 1.8 s. When the fade
// starts at 1.3 s it has risen only about 82, so most of the climb happens while it vanishes.
Clip FloatsAway() {
    return {{{.y = {{0.6f, 0}, {1.8f, 240, Ease::InQuad}}, .alpha = {{1.3f, 1}, {1.8f, 0}}}}};
}

/// A bubble of coins that pays as it pops up, and takes no press from what lies under it.
void BuildFreeCoin(SceneObject& root) {
    MakeCanvas(root, SortingOrders::UI_VideoReward);
    SceneObject& bubble = AddGroup(root, "Bubble", At(0, 60, 150));
    // Gives the bubble a single alpha, so that the leaving clip fades the halo, skin, coins and
    // words together.
    bubble.Add<CanvasGroup>();
    AddHalo(bubble, "Halo", Fill(-50));
    AddIcon(bubble, "Skin", Fill(), "UI/bubble");
    AddIcon(bubble, "Coins", At(0, 8, 108), "UI/coins_2");
    AddLabel(bubble, "Text", At(0, -58, 140, 44), fmt::format("+{}", FreeCoinItem::kCoins), Outlined(38));

    Animator& animator = bubble.Add<Animator>();
    animator.AddState({.name = "Show", .clip = Motion::PopIn, .next = "Leave"});
    animator.AddState({.name = "Leave", .clip = FloatsAway});
    animator.autoPlay = "Show";
    // The coins are paid at the end of "Show", not of "Leave", so the payment does not wait for
    // the bubble to drift off. The component sits on the root, while the animator that calls it
    // sits on the bubble.
    animator.OnEnd("Show").Add(&root.Add<FreeCoinItem>(), &FreeCoinItem::GetFreeCoin);
}

}  // namespace

void AddRewardPanels(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::VideoReward), BuildRewardPopup);
    catalog.AddTemplate(GetUIPath(UIType::DailyReward), BuildDailyReward);
    catalog.AddTemplate(Configure::AnimFreeCoin, BuildFreeCoin);
}

}  // namespace Korvane::Vardelle


/*
 * Builds the dialogs that sell something before or during a level: the boosters, the items for the
 * start, and more moves or time when a level runs out. The first two share AddShop for the frame
 * and AddPage for a page per ware. All three hand the price label to their component, because the
 * price on the button is built as 0. The booster offer goes to the Booster component and the
 * continue offer to the board, while the remaining one is a template on a given root.
 */
#include "board/board.h"
#include "board/core/input/booster.h"
#include "content/level_ui/layouts.h"
#include "engine/ui/rect_clip.h"
#include "shell/config/price.h"
#include "shell/config/sorting_orders.h"
#include "ui_level/boosters/ui_buy_props.h"
#include "ui_level/dialogs/ui_out_of_move.h"
#include "ui_level/pre_level/ui_buy_game_before_item.h"
#include "ui_level/wares.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// How something that is for sale is presented.
struct Pitch {
    // It serves both as the page object's name and as the title the player reads.
    std::string_view name;
    std::string_view iconPath;
    std::string_view use;
};

constexpr std::array<std::pair<BoosterType, Pitch>, 3> kBoosters{{
    {BoosterType::SingleDestroy, {"Hammer", "UI/icon_hammer", "Smash any one piece without using a move."}},
    {BoosterType::BombDestroy,
     {"Depth charge", "UI/icon_bomb", "Set off a blast anywhere without using a move."}},
    {BoosterType::SameDestroy,
     {"Colour sweep", "UI/icon_same", "Clear all of one random colour without using a move."}},
}};

// The position is the item's index in offer.pages, so the order must not change on its own. The
// boosters' table carries its key instead.
constexpr std::array<Pitch, 3> kBeforeItems{{
    {"Line breaker", "UI/before_line", "Start the level with two line breakers on the board."},
    {"Bomb", "UI/before_bomb", "Start the level with two bombs on the board."},
    {"Rainbow", "UI/before_rainbow", "Start the level with a rainbow on the board."},
}};

constexpr Vec2 kShopSize{410, 510};

/// A sunken window with turning rays, for what is on offer.
void AddShowcase(SceneObject& content, float y) {
    Image& window = AddPlate(content, "Showcase", At(0, y, 330, 170), "UI/inset_dark");
    SceneObject& light = AddGroup(window, "Light", Fill(6));
    // The rays are 340 square but the window inside its rim is 318 by 158, so they are cut here.
    // The clip sits on the inner group, which keeps the rays off the window's rim.
    light.Add<RectClip>();
    AddRays(light, "Rays", At(0, 0, 340), Palette::kFoam.WithAlpha(0.7f));
}

/// The player's coins, over the dialog.
void AddPurse(SceneObject& content, std::string name, std::string plusButtonName = {}) {
    AddCounter(content, std::move(name), At(Anchor::kTop, 0, 58, 180, 40), "UI/coin",
               std::move(plusButtonName));
}

/// A dialog that sells one ware at a time, but for the wares' pages.
SceneObject& AddShop(SceneObject& root, std::string plusButtonName) {
    // The title stays empty because each page from AddPage brings its own.
    SceneObject& content = AddDialog(root, {.title = "", .size = kShopSize});
    AddPurse(content, "Price", std::move(plusButtonName));
    AddShowcase(content, 108);
    AddPriceButton(content, "ButtonBuy", At(0, -100, 280, 74), "Buy", 0);
    AddTextButton(content, "ButtonFree", At(0, -176, 230, 56),
                  "+" + std::to_string(CoinAward::WatchVideo) + " coins", Hue::Blue, "UI/video");
    return content;
}

// The pages lie on top of each other in the same place, so they start hidden and are meant to be
// shown one at a time. The count comes from Ware::kPack and follows a change there.
SceneObject& AddPage(SceneObject& content, const Pitch& pitch) {
    SceneObject& page = Hidden(AddGroup(content, std::string{pitch.name}));
    AddLabel(page, "Title", At(Anchor::kTop, 0, -7, 214, 52), pitch.name, OnHue(34, Hue::Coral));
    Loop(AddIcon(page, "Icon", At(0, 108, 130), pitch.iconPath), Motion::Bob);
    AddLabel(page, "Count", At(88, 62, 90, 56), "x" + std::to_string(Ware::kPack),
             Outlined(46, Palette::kNavy, Palette::kGold));
    AddLabel(page, "Use", At(0, -19, 330, 64), pitch.use, Ink(23).Wrapped());
    return page;
}

void AddContinuation(SceneObject& content, std::string name, std::string_view iconPath,
                     std::string_view text) {
    // Unlike AddPage this leaves the page visible, and both continuations use the same spot, so
    // the choice between them has to be made before the panel appears.
    SceneObject& page = AddGroup(content, std::move(name));
    Loop(AddIcon(page, "Icon", At(0, 72, 140), iconPath), Motion::Pulse);
    AddLabel(page, "Text", At(0, -54, 330, 64), text, Ink(25).Wrapped());
}

}  // namespace

void AddBoosterOffer(SceneObject& canvas, Booster& boosters) {
    SceneObject& root = Hidden(canvas.AddChild("PanelBuyProps"));
    SceneObject& content = AddShop(root, "Button");
    AddSlideMotion(root);
    UIBuyProps& offer = root.Add<UIBuyProps>();
    for (const auto& [type, pitch] : kBoosters) offer.pages[type] = AddPage(content, pitch);
    // The path has to match the names that AddPriceButton gives its parts; the label is kept so
    // that a real price can replace the 0.
    offer.textMagicPrice = LabelOf(content, "ButtonBuy/Price/Text");
    boosters.buyPropsUI = offer;
}

void BuildBeforeItemOffer(SceneObject& root) {
    SceneObject& content = AddShop(root, "ButtonStore");
    MakeCanvas(root, SortingOrders::UI_BuyGameBeforeItem);
    // Its backdrop is off over the pre-level panel, from which it must still stand apart.
    root.Find<Image>("Blocker")->color = kBlack.WithAlpha(0.6f);
    UIBuyGameBeforeItem& offer = AnimateDialog(root.Add<UIBuyGameBeforeItem>());
    for (std::size_t item = 0; item < kBeforeItems.size(); ++item) {
        offer.pages[item] = AddPage(content, kBeforeItems[item]);
    }
    offer.textItemPrice = LabelOf(content, "ButtonBuy/Price/Text");
}

void AddContinueOffer(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(canvas.AddChild("PanelOutOfMove"));
    SceneObject& content = AddDialog(root, {.title = "", .size = {420, 440}});
    AddPurse(content, "ButtonCoin");
    AddShowcase(content, 72);
    // The amounts in these texts and the "+2" below are written out, not taken from constants, so
    // they must be changed along with what the offer gives.
    AddContinuation(content, "ImageContentOutOfMove", "UI/more_moves",
                    "Don't give up!\nPlay on with 5 more moves.");
    AddContinuation(content, "ImageContentOutOfTime", "UI/more_time",
                    "Don't give up!\nPlay on with 20 more seconds.");
    Image& bombs = AddIcon(content, "Bombs", At(116, 56, 68), "UI/before_bomb");
    AddLabel(bombs, "Text", At(14, -26, 50, 32), "+2", Outlined(28, Palette::kNavy, Palette::kGold));
    Button& buy = AddPriceButton(content, "ButtonBuy", At(0, -136, 320, 76), "Play on", 0);
    Loop(buy, Motion::Pulse);
    AddSlideMotion(root);

    UIOutOfMove& offer = root.Add<UIOutOfMove>();
    offer.board = board;
    offer.textPirce = LabelOf(buy, "Price/Text");
    board.outofmoveUI = offer;
}

}  // namespace Korvane::Vardelle

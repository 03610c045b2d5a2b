// The life bar, the panel that sells lives, and the cells of the received lives and of the team.

#include "content/meta_ui/home_widgets.h"
#include "content/meta_ui/meta_ui.h"
#include "content/scenery/creatures.h"
#include "engine/anim/skeletons/skeleton.h"
#include "shell/config/configure.h"
#include "shell/config/sorting_orders.h"
#include "ui_meta/lives/lives_items.h"
#include "ui_meta/lives/ui_bar_life.h"
#include "ui_meta/lives/ui_buy_life.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;
using Configure::GameConfig::LifeMaxAmount;

/// The root's own backdrop goes when the pre-level panel lies beneath, which must still recede.
constexpr Color kOverDialog = kBlack.WithAlpha(0.5f);
// The second value is the alpha: an empty socket is a faint brown shade of the same heart.
constexpr Color kEmptyHeart = Color::Hex(0x40281a, 0.3f);

Box CellPlate() {
    // In a cell of 440 by 90 this leaves a plate of 432 by 84, with 6 between the plates of
    // neighbouring rows.
    return Fill({4, 3, 4, 3});
}

Box CellPicture() {
    return At(Anchor::kLeft, 48, 2, 62);
}

Box CellButton() {
    return At(Anchor::kRight, -72, 1, 112, 54);
}

Box CellLine(float y, float height) {
    // Fits between the picture and the button. In a cell 440 wide the picture ends at -141, the
    // line runs from -130 to 84, and the button starts at 92. A change to one of the three boxes
    // needs a look at the others.
    return At(-23, y, 214, height);
}

// Returns the full hearts in order, the first life first. Each lies inside its own socket, so
// hiding a heart leaves the empty shape in place. The row needs 64 for each life less 2: five take
// 318 of the 340, six would not fit.
std::vector<Ref<SceneObject>> AddHearts(Host parent, float y) {
    const LayoutGroup& row = AddRow(parent, "Hearts", At(0, y, 340, 64), 2);
    std::vector<Ref<SceneObject>> hearts;
    for (int life = 0; life < LifeMaxAmount; ++life) {
        // The position is 0 for each, since the row spreads them out.
        Image& socket = AddIcon(row, "Socket", At(0, 0, 62), "UI/heart");
        socket.color = kEmptyHeart;
        hearts.emplace_back(AddIcon(socket, "Heart", Fill(), "UI/heart").Object());
    }
    return hearts;
}

/// Tibo in that mood under the hearts.
SceneObject& AddMood(Host parent, std::string name, std::string_view animation) {
    SceneObject& group = AddGroup(parent, std::move(name));
    // Only Tibo is scaled. The returned group keeps its full size, so labels added to it are not
    // shrunk and still go with him when the group is hidden.
    AddTibo(AddGroup(group, "Tibo", At(-78, -42, 0)), animation).Object().SetLocalScale(0.64f);
    return group;
}

void BuildBuyLife(SceneObject& root) {
    SceneObject& content = AddDialog(root, {.title = "Lives", .size = {420, 560}});
    MakeCanvas(root, SortingOrders::UI_BuyLife);
    root.Get<Image>()->color = kOverDialog;
    // Both images come from AddDialog, so this has to follow it, and the name must match the child
    // made there.
    root.Find<Image>("Blocker")->color = kOverDialog;
    auto& panel = AnimateDialog(root.Add<UIBuyLife>());

    Image& inset = AddPlate(content, "Inset", At(Anchor::kTop, 0, -180, 352, 232), "UI/inset");
    panel.hearts = AddHearts(inset, 70);

    // "Full" and "Unfull" cover the same part of the inset, so only one may be visible at a time.
    // Each holds its own Tibo and text.
    panel.transFull = AddMood(inset, "Full", "happy");
    AddLabel(*panel.transFull, "Text", At(82, -42, 150, 90), "Your lives are full!", Ink(30).Wrapped());

    panel.transUnfull = AddMood(inset, "Unfull", "sad");
    AddLabel(*panel.transUnfull, "Caption", At(84, -12, 160, 30), "Next life in", Ink(24));
    panel.textMainContent =
        LabelOf(AddCounter(*panel.transUnfull, "Timer", At(86, -58, 144, 44), "UI/clock"));

    // The inset ends 180 + 116 = 296 below the top, so this leaves 18 under it.
    panel.buttonsTop = 314;
    // The buttons all get a y of 0, where they would cover each other. Only their sizes and the
    // top anchor count here, and the panel has buttonsTop to place them from.
    const Box large = At(Anchor::kTop, 0, 0, 300, 76);
    const Box small = At(Anchor::kTop, 0, 0, 260, 62);
    // The price is the panel's own constant, so both refill buttons follow a change to it.
    AddPriceButton(content, "ButtonBuy", large, "Refill", UIBuyLife::kRefillPrice);
    AddPriceButton(content, "ButtonBuyNoAD", large, "Refill", UIBuyLife::kRefillPrice);
    AddTextButton(content, "ButtonAD", small, "Free life", Hue::Blue, "UI/video");
    AddTextButton(content, "ButtonAskLife", small, "Ask the team", Hue::Gold, "UI/tab_team");
    AddTextButton(content, "ButtonFullOK", At(Anchor::kTop, 0, 0, 220, 76), "OK");
}

}  // namespace

void AddLifeBar(Host parent, std::string name, const Box& box) {
    SceneObject& pill = AddCounter(parent, std::move(name), box, "UI/heart", "ButtonAdd").Object();
    // AddCounter names its picture "Icon". The number and the infinite heart go inside it, so they
    // move and scale with the heart.
    SceneObject& heart = *pill.Find("Icon");
    const float height = HeightOf(pill);

    auto& bar = pill.Add<UIBarLife>();
    bar.btnAdd = pill.Find<Button>("ButtonAdd");
    bar.textTimer = LabelOf(pill);
    // Sized by the bar: a height of 34 gives letters of about 22.
    bar.textLife = AddLabel(heart, "Text", Fill({0, 0, 0, 2}), "", OnHue(0.66f * height, Hue::Coral));
    // Added after the number and filling the heart, so it covers the number while shown. The
    // infinity sign below does the same for the timer.
    bar.imageInfinite = AddIcon(heart, "ImageInfinite", Fill(), "UI/heart_infinite").Object();
    bar.imageInfiniteTimer =
        AddIcon(pill, "ImageInfiniteTimer", At(0, 0, height), "UI/glyph_infinity").Object();
}

void BuildLivesCell(SceneObject& root) {
    // The template takes the size the list gives its cells, which the boxes above rely on.
    Place(root, At(0, 0, kLivesCellSize.x, kLivesCellSize.y));
    AddPlate(root, "Plate", CellPlate(), "UI/row");
    auto& cell = root.Add<LivesItem>();
    cell.imageLifeIcon = AddIcon(root, "ImageLife", CellPicture(), "UI/heart");
    cell.textUserName = AddLabel(root, "TextName", CellLine(16, 30), "", Ink(25).Left().Wrapped());
    AddLabel(root, "TextHint", CellLine(-12, 24), "sent you a life", Ink(19, Palette::kSoftBrown).Left());
    cell.buttonGet = AddTextButton(root, "ButtonGet", CellButton(), "Get");
}

void BuildTeamLivesCell(SceneObject& root) {
    Place(root, At(0, 0, kLivesCellSize.x, kLivesCellSize.y));
    AddPlate(root, "Plate", CellPlate(), "UI/row");
    auto& cell = root.Add<TeamLivesItem>();
    // Lies exactly over the common plate, but is added before the head, the name and the bar, so
    // they stay visible on it. Its icon sits where the Help button is, so the two are not meant to
    // be seen together.
    cell.ownLook = AddPlate(root, "OwnPlate", CellPlate(), "UI/row_own").Object();
    AddIcon(*cell.ownLook, "Icon", At(Anchor::kRight, -68, 2, 56), "UI/tab_lives");
    cell.imageHead = AddIcon(root, "ImageHead", CellPicture());
    // The head above has no picture yet. The cell gets the whole table to pick from.
    cell.imageHeads = Avatars();
    cell.textUserName = AddLabel(root, "TextName", CellLine(19, 30), "", Ink(23).Left().Wrapped());
    cell.sliderLivesReceived = AddProgressBar(root, "Slider", At(-14, -13, 204, 24), "UI/fill_green");
    cell.textLivesReceived = LabelOf(*cell.sliderLivesReceived);
    // Centred on the bar's left end: -14 - 102 = -116.
    AddIcon(root, "Heart", At(-116, -13, 32), "UI/heart");
    cell.btnHelp = AddTextButton(root, "ButtonHelp", CellButton(), "Help");
}

void AddBuyLifePanel(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::BuyLife), BuildBuyLife);
}

}  // namespace Korvane::Vardelle

// The leaderboard and its rows.

#include "content/meta_ui/meta_ui.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/config/sorting_orders.h"
#include "ui_meta/rank/ui_rank.h"
#include "ui_meta/rank/ui_rank_item.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr float kRowHeight = 80;

/// The host's names and places can be of any length, so they may shrink further than other words.
Lettering Elastic(Lettering look) {
    look.style.minSize = 8;
    return look;
}

// Builds into `row` itself and leaves its place to the caller, so one layout serves both the row
// template and the player's own row. The item is returned because callers may still have fields to
// set, as BuildRank does with `isLocalPlayer`.
UIRankItem& FillRankRow(SceneObject& row, std::string_view plate) {
    MakePlate(row, plate);
    SceneObject& rank = AddGroup(row, "Rank", At(Anchor::kLeft, 40, 2, 58));
    // Medals 1 to 3 become the children Image1 to Image3, with the sprites UI/medal_1 to
    // UI/medal_3. They fill the same 58-unit group as the number's label, and nothing here picks
    // which of them shows.
    for (int medal = 1; medal <= 3; ++medal) {
        AddIcon(rank, fmt::format("Image{}", medal), Fill(), fmt::format("UI/medal_{}", medal));
    }
    AddLabel(rank, "Text", Fill(), "", Elastic(Ink(28)));
    AddIcon(row, "ImageHead", At(Anchor::kLeft, 102, 2, 58));
    AddLabel(row, "TextName", At(7, 16, 162, 30), "", Elastic(Ink(24).Left().Wrapped()));

    SceneObject& level = AddGroup(row, "Level", At(14, -13, 176, 24));
    AddLabel(level, "Caption", Fill(), "Level", Ink(19, Palette::kSoftBrown).Left());
    // Caption and number share a left edge, so the inset of 48 starts the number after the word.
    AddLabel(level, "Text", Fill({48, 0, 0, 0}), "", Ink(19, Palette::kSoftBrown).Left());
    AddCounter(row, "Star", At(Anchor::kRight, -60, 2, 92, 32), "UI/star");

    auto& item = row.Add<UIRankItem>();
    item.imageHeads = Avatars();
    return item;
}

void BuildRankRow(SceneObject& root) {
    FillRankRow(Place(root, At(0, 0, kRowWidth, kRowHeight)), "UI/row");
}

void AddConnectArea(Host content) {
    SceneObject& area = AddGroup(content, "GoogleConnect", At(0, 0, 400, 440));
    AddHalo(area, "Halo", At(0, 100, 280), Palette::kSeaLight);
    AddIcon(area, "Trophy", At(0, 100, 180), "UI/trophy");
    AddLabel(area, "Text", At(0, -40, 340, 64), "See how far the other divers have come",
             Ink(25, Palette::kFoam).Wrapped());
    AddTextButton(area, "Button", At(0, -140, 240, 74), "Connect");
    // Takes the button's place at (0, -140), to be shown instead of it.
    Loop(Hidden(AddIcon(area, "ImageLoading", At(0, -140, 72), "UI/spinner")), Motion::Spin);
    Hidden(AddRibbon(area, "ImageComingSoon", At(0, 28, 290, 72), "Coming soon"));
}

void BuildRank(SceneObject& root) {
    SceneObject& content = Place(AddOverlay(root), Fill());
    MakeCanvas(root, SortingOrders::UI_Rank);
    AddPageFrame(content, "Leaderboard");

    // The list and the player's own row start hidden but the connect area does not, so the page
    // first shows the invitation to connect.
    Hidden(AddScrollList(content, "Scroll View", PageColumn(452, 148, 198), 4));
    // A child of the content, not of the scroll list, so it stays at the foot of the page while
    // the list moves.
    SceneObject& own =
        AddGroup(content, "PlayerRankData", At(Anchor::kBottom, 0, 150, kRowWidth, kRowHeight));
    FillRankRow(Hidden(own), "UI/row_own").isLocalPlayer = true;
    AddConnectArea(content);
    root.Add<UIRank>();
}

}  // namespace

void AddRankPanel(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::Rank), BuildRank);
    catalog.AddTemplate(Configure::UIRankItem, BuildRankRow);
}

}  // namespace Korvane::Vardelle

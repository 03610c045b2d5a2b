/*
 * Assembles a level's interface from the builders of its parts. AddLevelInterface makes a canvas
 * for each layer and fills it, while AddLevelPanels registers templates with the catalog for
 * panels that are found by path. The order of the calls matters, as later parts use references
 * that earlier ones left on the board.
 */
#include "content/level_ui/level_interface.h"

#include "board/board.h"
#include "content/content.h"
#include "content/level_ui/layouts.h"
#include "engine/assets/catalog.h"
#include "shell/config/sorting_orders.h"
#include "ui_level/bars/ui_target.h"
#include "ui_level/dialogs/ui_panel_bonus_time_continue.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// An image in clear colour over the whole parent: nothing is seen, but it lies in front of what is
// beneath.
void BuildRaycastMask(SceneObject& root) {
    Place(root, Fill()).Add<Image>().color = kClear;
}

/// It takes the place of the bottom bar, which bonus time hides.
void BuildBonusTimeSkip(SceneObject& root) {
    MakeCanvas(Place(root, Fill()), LevelOrder::kWords);
    SceneObject& content = AddGroup(root, "Content", At(Anchor::kBottom, 0, 60, 256, 88));
    AddTextButton(content, "Button", At(0, 0, 256, 88), "Skip", Hue::Blue, "UI/glyph_skip");
    content.Add<CanvasGroup>();
    Loop(content, Motion::PopIn);
    root.Add<UIPanelBonusTimeContinue>();
}

}  // namespace

void AddLevelInterface(Scene& scene, Board& board) {
    SceneObject& bars = MakeCanvas(scene.Add("CanvasUI"), SortingOrders::UI_Top);
    AddTopBar(bars, board);
    AddBottomBar(bars, board);

    SceneObject& words = MakeCanvas(scene.Add("CanvasWords"), LevelOrder::kWords);
    AddStartBanner(words, board);
    AddWords(words, board);

    AddTutorial(MakeCanvas(scene.Add("CanvasHelp"), SortingOrders::UI_NewbieHelp), board);

    // A level can end while one of the first two is open.
    SceneObject& dialogs = MakeCanvas(scene.Add("CanvasDialogs"), LevelOrder::kDialogs);
    // AddBottomBar must have run, since it sets the board.boosterUI that is dereferenced here and
    // the board.bottomUI that AddPausePanel writes to.
    AddBoosterOffer(dialogs, *board.boosterUI);
    AddPausePanel(dialogs, board);
    AddContinueOffer(dialogs, board);
    AddFailPanel(dialogs, board);
    AddWinPanel(dialogs, board);

    // This canvas gets no children here; it is kept for panels that are opened later.
    MakeCanvas(scene.Add("CanvasUI2"), LevelOrder::kPanels);
}

void AddLevelPanels(Catalog& catalog) {
    catalog.AddTemplate(UITarget::kRowPath, BuildTargetItem);
    catalog.AddTemplate(GetUIPath(UIType::RaycastMask), BuildRaycastMask);
    catalog.AddTemplate(GetUIPath(UIType::UIPanelBonusTimeContinue), BuildBonusTimeSkip);
    catalog.AddTemplate(GetUIPath(UIType::LevelInfo), BuildLevelInfo);
    catalog.AddTemplate(GetUIPath(UIType::BuyBeforeItem), BuildBeforeItemOffer);
    AddHelpCards(catalog);
}

}  // namespace Korvane::Vardelle

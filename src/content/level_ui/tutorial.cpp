/*
 * Builds the hidden help overlay of a level, links it and the board to each other, and hands it
 * the function that builds a cell's light.
 */
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "ui_level/tutorial/ui_newbie_help.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

void BuildCellLight(SceneObject& root) {
    MakePlate(root, "UI/rounded").color = Color::Hex(0x3a7bd5);
    // MakePlate has to run first, as it gives the root this Image.
    root.Get<Image>()->borderScale = 0.5f;
}

}  // namespace

void AddTutorial(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(AddBlocker(canvas, "NewbieHelp")).Object();
    UINewbieHelp& help = root.Add<UINewbieHelp>();
    help.board = board;
    board.newbieHelpUI = help;

    help.cellLight = BuildCellLight;
    help.lightHolder = AddGroup(root, "Lights");
    help.cardHolder = MakeCanvas(AddGroup(root, "Card"), LevelOrder::kHelpCard);
    // One order above the card, to keep the hand in front of it.
    help.helpHand =
        MakeCanvas(AddIcon(root, "help_hand", At(0, 0, 150), "UI/hand").Object(), LevelOrder::kHelpCard + 1);
}

}  // namespace Korvane::Vardelle

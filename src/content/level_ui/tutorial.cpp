
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "content/scenery/creatures.h"
#include "engine/assets/catalog.h"
#include "ui_level/tutorial/ui_newbie_help.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// A card that a level can name as its help picture.
struct HelpCard {
    std::string_view name;
    std::string_view title;
    /// Two lines at most.
    std::string_view text;
    /// Up to five sprites, shown in a row; "UI/glyph_next" and "UI/glyph_plus" make a formula of them.
    std::array<std::string_view, 5> pictures;
};

constexpr auto kHelpCards = std::to_array<HelpCard>({
    {"swap",
     "Match three",
     "Swap two neighbours to line up three of a kind.",
     {"Sprites/f0", "Sprites/f0", "Sprites/f0"}},
    {"hammer",
     "The hammer",
     "Tap the hammer, then a piece to smash it. It costs no move!",
     {"UI/icon_hammer", "UI/glyph_next", "Sprites/f2"}},
});

void BuildHelpCard(SceneObject& root, const HelpCard& card) {
    MakePlate(Place(root, At(0, 0, 440, 184)), "UI/dialog");
    AddPlate(root, "TitleBand", At(Anchor::kTop, 0, -2, 280, 54), "UI/title_band").borderScale = 0.75f;
    AddLabel(root, "TextTitle", At(Anchor::kTop, 0, 2, 226, 40), card.title, OnHue(27, Hue::Coral));

    SceneObject& fish = AddGroup(root, "Fish", At(-148, -2, 0));
    fish.SetLocalScale(0.5f);
    AddTibo(fish, "wave");

    const LayoutGroup& row = AddRow(root, "Pictures", At(46, 30, 290, 52), 2);
    for (const std::string_view path : card.pictures) {
        if (path.empty()) break;
        const bool sign = path.starts_with("UI/glyph_");
        AddIcon(row, "Picture", At(0, 0, sign ? 30 : 52), path).color = sign ? Palette::kSoftBrown : kWhite;
    }
    AddLabel(root, "Text", At(46, -28, 290, 56), card.text, Ink(21).Wrapped());
}

void BuildCellLight(SceneObject& root) {
    MakePlate(root, "UI/rounded").color = Color::Hex(0x3a7bd5);
    root.Get<Image>()->borderScale = 0.5f;
}

}  // namespace

void AddHelpCards(Catalog& catalog) {
    for (const HelpCard& card : kHelpCards) {
        catalog.AddTemplate("Textures/help/" + std::string{card.name},
                            [&card](SceneObject& root) { BuildHelpCard(root, card); });
    }
}

void AddTutorial(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(AddBlocker(canvas, "NewbieHelp")).Object();
    UINewbieHelp& help = root.Add<UINewbieHelp>();
    help.board = board;
    board.newbieHelpUI = help;

    help.cellLight = BuildCellLight;
    help.lightHolder = AddGroup(root, "Lights");
    help.cardHolder = MakeCanvas(AddGroup(root, "Card"), LevelOrder::kHelpCard);
    help.helpHand =
        MakeCanvas(AddIcon(root, "help_hand", At(0, 0, 150), "UI/hand").Object(), LevelOrder::kHelpCard + 1);
}

}  // namespace Korvane::Vardelle

/*
 * Holds the table of help cards and registers a template for each with the catalog. Building a
 * card lays out a plate, a title, the waving fish, a row of pictures and the explanation. The row
 * comes from a small notation in the table: BuildHelpCard splits it at the blanks, and AddPicture
 * turns each piece into a sign or a stack of sprites. A new card takes just a new entry, provided
 * its sprites exist.
 */
#include "content/level_ui/layouts.h"
#include "content/scenery/creatures.h"
#include "engine/assets/catalog.h"
#include "engine/core/text.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr Color kBoardBlue = Color::Hex(0x2458ae);

/// A card that a level can name as its help picture.
struct HelpCard {
    // It ends the template's path, so "swap" is registered as "Textures/help/swap". A card renamed
    // here has to be renamed wherever a level asks for it.
    std::string_view name;
    std::string_view title;
    /// Two lines at most.
    std::string_view text;
    /// A row of sprites with blanks between them, of which ">" and "+" make a formula. "a&b" is b on top of
    /// a, and a name without a folder is one of the board's symbols.
    std::string_view pictures;
};

// The array's size follows from the entries. Blanks and "&" are separators, so neither can be part
// of a sprite's name. For example "f4&lock2 > f4&lock1 > f4" gives five places in the row: f4
// under lock2, an arrow, f4 under lock1, an arrow and f4 alone.
constexpr auto kHelpCards = std::to_array<HelpCard>({
    {"swap", "Match three", "Swap two neighbours to line up three of a kind.", "f0 f0 f0"},
    {"line", "Four in a line", "It makes a striped piece. Swap it to clear a whole line!",
     "f1 f1 f1 f1 > col1"},
    {"bomb", "A T or an L", "Five in a T or an L make a bomb. Swap it, or tap it twice!", "f2 > bomb2"},
    {"jellyfish", "Four in a square", "It makes a jellyfish, which swims to where it is needed.",
     "f4 > fish4"},
    {"rainbow", "Five in a line", "Swap the rainbow with a piece to clear all of that colour.", "f3 > same"},
    {"sandstone", "Sandstone", "Match beside it to break it. Each shell is one more blow.",
     "stone3 > stone2 > stone1"},
    {"hammer", "The hammer", "Tap the hammer, then a piece to smash it. It costs no move!",
     "UI/icon_hammer > f2"},
    {"bomb_booster", "The bomb", "Tap it, then the board, to blast all around. It costs no move!",
     "UI/icon_bomb > stone1 stone1 stone1"},
    {"pairs", "Better together", "Swap two specials with each other for a far bigger blast.", "row2 + bomb3"},
    {"glass", "Sea glass", "Match on top of it to clear it. Frosted glass takes two goes.",
     "jelly2 > jelly1"},
    {"charge", "Free rainbows", "Each special you make fills the ring below. A full one is a rainbow!",
     "row0 + bomb1 > same"},
    {"color_booster", "Colour sweep", "Tap it, then any piece, to clear all of one random colour.",
     "UI/icon_same > f2 f2 f2"},
    {"crab", "Bring it home", "Clear the way under the crab until it reaches an arrow.",
     "f12 > Textures/map/map_exit"},
    {"chain", "Anchor chains", "A chained piece cannot move. Match it to set it free.",
     "f4&lock2 > f4&lock1 > f4"},
    {"coconut", "Coconuts", "They roll and fall like pieces. Match beside them to crack them.",
     "move_stone3 > move_stone2 > move_stone1"},
    {"seahorse", "Seahorses", "Clear all the glass over a seahorse to wake it up.",
     "jellybear&jelly1 > jellybear"},
    {"ink", "Squid ink", "It holds a piece fast. Match beside it to wash it away.", "f3&oil2 > f3&oil1 > f3"},
    {"walls", "Coral walls", "Nothing swaps or falls through them. Find a way around!",
     "f1 Textures/map/map_bar_d0 f4"},
    {"make_specials", "Make and use", "This time, make the specials shown and set them off.",
     "target_Line target_bomb"},
    {"urchin", "Sea urchins", "Match beside one on every move, or they will spread!",
     "chocolate1 > chocolate1 chocolate1"},
    {"portals", "Whirlpools", "What sinks into an orange one comes out of a green one.",
     "Textures/map/portal_in > Textures/map/portal_out"},
    {"grass", "Seagrass", "Matches that touch it spread it. Make it grow everywhere!",
     "footcloth&f4 > footcloth footcloth footcloth"},
    {"keg", "The powder keg", "Match beside each corner to break the crate, then stand back!",
     "cake_keg&cake_left_bottom2&cake_left_top2&cake_right_top2&cake_right_bottom2&cake_frame > cake_keg"},
    {"bowl", "Fishbowls", "Each match beside a bowl lets one clownfish swim free.",
     "symbol_fish_box > target_fish"},
    {"current", "Currents", "After each move they carry their pieces one step along.",
     "Textures/map/map_road_bar&f3 Textures/map/map_road_bar Textures/map/map_road_bar"},
    {"timed", "Beat the clock", "Be quick! You can swap while pieces are still falling.", "UI/clock"},
    {"amphora", "Amphoras", "They fall but cannot be swapped. Match beside them.",
     "move_static_stone3 > move_static_stone2 > move_static_stone1"},
    {"mine", "Sea mines", "They count down with each move. Match them before zero!", "f0 timer_bomb0 f0"},
    {"basket", "Baskets", "Match beside one to fill it. A full one hands out its colour.",
     "Sprites/basket_frame&Sprites/basket3_1 > f3 f3 f3"},
    {"basalt", "Basalt", "Matches do not scratch it. Only a special's blast will do.",
     "row0 > Sprites/hardstone1"},
    {"treasure", "Buried treasure", "Some sandstone hides a surprise. Break it and see!",
     "stone1 > bomb3 same"},
    {"sail", "Sailcloth", "Clear enough pieces of the colour it shows to lift it.", "f0 f0 f0 > covering&f0"},
    {"bubble", "Bubbles", "A bubble travels with its piece. Match the piece to pop it.",
     "f1&moveoil2 > f1&moveoil1 > f1"},
    {"egg", "Eggs", "Match an egg with its colour, and a new piece hatches.", "f0 egg0 f0 > f2"},
    {"forked_portals", "Forked whirlpools", "These feed two columns each. Match below to draw pieces down.",
     "Textures/map/portal_in > Textures/map/portal_out Textures/map/portal_out"},
    {"pufferfish", "The pufferfish", "It rises with each move. Match under it to keep it from the top!",
     "CW_mmc"},
    {"gifts", "Gifts of the tide", "Now and then specials drift in from above. Make room for them!",
     "row0 bomb1 fish2 same"},
    {"pearl", "The giant pearl", "Five matches beside each leaf open it, with a mighty wave.",
     "vault_leaf > vault_pearl"},
    {"inkstone", "Inky sandstone", "One match beside it breaks it, and opens the way to the ink.",
     "stone_oil + f0&oil1"},
    {"nautilus", "The nautilus", "It wants to go home too. Bring it down like the crab.",
     "f12 f13 > Textures/map/map_exit"},
    {"rainbow_hunt", "Rainbow hunt", "Make rainbows and use them. Those from the ring count too!",
     "target_same"},
});

// Adds one place to the row. A sign has to stand alone between blanks: in "f0>f1" it would not be
// recognised, and the whole would be taken for one sprite's name.
void AddPicture(const LayoutGroup& row, std::string_view picture) {
    if (picture == ">" || picture == "+") {
        AddIcon(row, "Sign", At(0, 0, 26), picture == ">" ? "UI/glyph_next" : "UI/glyph_plus").color =
            Palette::kFoam;
        return;
    }
    SceneObject& stack = AddGroup(row, "Picture", At(0, 0, 50));
    // The layers have the same size and centre and are drawn in the order written, so the one that
    // covers the others comes last.
    for (const std::string_view sprite : Split(picture, "&")) {
        // A slash anywhere marks a full path: "UI/clock" is used as it is, while "f0" becomes
        // "Textures/symbol/f0". The view is copied into a string below so that the two can be
        // joined with +.
        const std::string folder = sprite.find('/') == sprite.npos ? "Textures/symbol/" : "";
        AddIcon(stack, "Layer", At(0, 0, 50), folder + std::string{sprite});
    }
}

// Fills the given root with one card. The fish has the left side, and the pictures and the text
// share a column centred 48 to the right, with the pictures above the text.
void BuildHelpCard(SceneObject& root, const HelpCard& card) {
    MakePlate(Place(root, At(0, 0, 456, 200)), "UI/dialog");
    AddPlate(root, "TitleBand", At(Anchor::kTop, 0, -2, 280, 54), "UI/title_band").borderScale = 0.75f;
    AddLabel(root, "TextTitle", At(Anchor::kTop, 0, 2, 226, 40), card.title, OnHue(27, Hue::Coral));

    SceneObject& fish = AddGroup(root, "Fish", At(-146, -2, 0));
    fish.SetLocalScale(0.46f);
    AddTibo(fish, "wave");

    // What lies on the board is drawn to be seen on blue.
    LayoutGroup& row = AddRow(root, "Pictures", At(48, 31, 290, 60), 2);
    MakePlate(row, "UI/rounded").color = kBoardBlue;
    row.padding = {8, 0, 8, 0};
    // The width follows the pictures. The row "f1 f1 f1 f1 > col1" takes 5 * 50 + 26 = 276 of the
    // 290 before any gaps and padding, so a fixed width would leave little to spare.
    row.fitWidth = true;
    for (const std::string_view picture : Split(card.pictures, " ")) AddPicture(row, picture);
    // At size 21 two lines need at least 42 of the 56 and a third would need 63, hence the limit
    // on the text's length.
    AddLabel(root, "Text", At(48, -34, 300, 56), card.text, Ink(21).Wrapped());
}

}  // namespace

void AddHelpCards(Catalog& catalog) {
    for (const HelpCard& card : kHelpCards) {
        // The lambda keeps a reference to the table's entry, which holds because kHelpCards lives
        // as long as the program. With a copy as the loop variable, or a table local to this
        // function, it would dangle.
        catalog.AddTemplate("Textures/help/" + std::string{card.name},
                            [&card](SceneObject& root) { BuildHelpCard(root, card); });
    }
}

}  // namespace Korvane::Vardelle

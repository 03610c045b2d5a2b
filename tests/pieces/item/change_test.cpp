/*
 * Checks the ways a piece turns into another: picking the special that fits its colour, changing
 * in place, being replaced, and drawing a new colour. The first test works on bare Item objects,
 * while the rest run a TestGame and let it go on before they look. LookOf reads the drawn sprites
 * and skins, so a leftover from the old look shows up as an extra name.
 */
#include "board/board.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using enum ItemType;
using testing::ElementsAre;

/// The names of the sprites and skins that a piece shows, effects apart.
std::vector<std::string> LookOf(const Item& piece) {
    std::vector<std::string> names;
    for (const Ref<SpriteRenderer> renderer : piece.Object().GetAllInChildren<SpriteRenderer>()) {
        // A renderer may have no sprite set; it must not be dereferenced then.
        if (renderer->sprite) names.emplace_back(renderer->sprite->Name());
    }
    for (const Ref<Skeleton> skeleton : piece.Object().GetAllInChildren<Skeleton>()) {
        names.push_back(fmt::format("skin {}", skeleton->SkinName()));
    }
    return names;
}

TEST(SpecialMakers, KeepThePiecesColour) {
    const struct {
        ItemType type;
        int color;
        ItemType bomb, butterfly, row, column;
    } cases[] = {
        {Cookie5RowBreaker, 5, Cookie5BombBreaker, Butterfly5, Cookie5RowBreaker, Cookie5ColumnBreaker},
        {Egg2, 2, Cookie2BombBreaker, Butterfly2, Cookie2RowBreaker, Cookie2ColumnBreaker},
        {Timebomb, 3, Cookie3BombBreaker, Butterfly3, Cookie3RowBreaker, Cookie3ColumnBreaker},
        {Factory, 3, None, None, None, None},
        {CookieRainbow, 0, None, None, None, None},
    };
    for (const auto& [type, color, bomb, butterfly, row, column] : cases) {
        Item piece;
        piece.type = type;
        piece.color = color;
        EXPECT_EQ(piece.GetBombBreaker(), bomb);
        EXPECT_EQ(piece.GetButterflyBreaker(), butterfly);
        // A direction that is more sideways than upright gives a row breaker, whatever its sign;
        // the tie {1, 1} goes to the column.
        EXPECT_EQ(piece.GetColRowBreaker({-2, 1, 0}), row);
        EXPECT_EQ(piece.GetColRowBreaker({1, 1, 0}), column);
    }
}

TEST(ChangeType, SetsKindColourAndOneLookWhateverDrewThePieceBefore) {
    // Kinds and colours count from 1 but the numbered looks from 0: Cookie6 is drawn as f5.
    const std::tuple<ItemType, int, std::string> changes[] = {{Cookie3BombBreaker, 3, "skin bomb2"},
                                                              {Butterfly4, 4, "skin yellow"},
                                                              {Cookie6, 6, "f5"},
                                                              {Chocolate, 0, "chocolate1"}};
    for (const auto& [type, color, look] : changes) {
        // The stones in the odd columns keep the changed pieces, which all end up alike, from
        // lining up as a match.
        TestGame game{TestLevel{.rows = {"0 A 1- A 2f A 8 A 1"}, .layers = {{"timer", {"000000009"}}}}};
        for (int column = 0; column < 9; column += 2) {
            Item& piece = *game.ItemAt(0, column);
            SCOPED_TRACE(ToString(piece.type));
            piece.ChangeType(type, true);
            game.Run(0.3);
            EXPECT_EQ(piece.type, type);
            EXPECT_EQ(piece.color, color);
            EXPECT_THAT(LookOf(piece), ElementsAre(look));
        }
    }
}

TEST(ChangeTo, PutsANewPieceInTheCellWithoutScore) {
    TestGame game{Rows{"0 1"}};
    const Ref<Item> old = game.ItemAt(0, 0);
    old->ChangeTo(CookieRainbow);
    game.Settle();
    // The Ref turns false once the old piece is gone, which tells a replacement from a change in
    // place.
    EXPECT_FALSE(old);
    EXPECT_THAT(game.Picture(), ElementsAre("8 1"));
    EXPECT_EQ(game.GetBoard().score, 0);
}

TEST(GenerateColor, AvoidsAllNeighboursAndKeepsTheShape) {
    const std::tuple<std::string, ItemType, std::string> cases[] = {{"5", Cookie5, "f4"},
                                                                    {"5e", Egg5, "egg4"},
                                                                    {"5|", Cookie5ColumnBreaker, "skin col4"},
                                                                    {"5f", Butterfly5, "skin purple"}};
    for (const auto& [code, type, look] : cases) {
        // The neighbours hold colours 1 to 4 and the code 5 starts as colour 6, so colour 5 is the
        // one that is neither a neighbour's nor its own.
        TestGame game{Rows{"A 0 A", "1 " + code + " 2", "A 3 A"}};
        game.ItemAt(1, 1)->GenerateColor();
        game.Settle();
        EXPECT_EQ(game.KindAt(1, 1), type);
        EXPECT_EQ(game.ItemAt(1, 1)->color, 5);
        EXPECT_THAT(LookOf(*game.ItemAt(1, 1)), ElementsAre(look));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Drives pieces to their ends through single blows, matches, blasts and explosions on boards of a
 * few cells. Blows come in through Destroy, OnHit, TimebombBomb or a player's gesture, and the
 * outcome is read from the picture, the score or the targets. In a picture Z is an emptied cell,
 * and A to E are stones that go down one letter a blow, so a change from E to C means two blows.
 */
#include "board/board.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

/// The first cell's content after each of `blows` blows to it.
std::vector<std::string> Strike(TestGame& game, int blows) {
    std::vector<std::string> seen;
    for (int blow = 0; blow < blows; ++blow) {
        // Fetches the piece anew each time, since a blow may have put another in its place. The
        // cell must still hold one, so a list of expected contents may name `Z` only at its end.
        game.ItemAt(0, 0)->Destroy(false, false);
        game.Settle();
        const std::string top = game.Picture()[0];
        seen.push_back(top.substr(0, top.find(' ')));
    }
    return seen;
}

TEST(Destruction, TakesOneLayerABlow) {
    // A lock or oil of 2 takes two blows before the piece itself is touched, while a covering lets
    // none through. The rainbow loses its lock but, like the X, stays.
    const struct {
        std::string code;
        std::map<std::string, Rows> layers;
        std::vector<std::string> afterEachBlow;
    } cases[] = {
        {"0", {}, {"Z"}},
        {"C", {}, {"B", "A", "Z"}},
        {"F", {}, {"Z"}},
        {"O", {}, {"K", "J", "Z"}},
        {"I", {}, {"H", "Z"}},
        {"0", {{"hardstone", {"2", "0"}}}, {"HardStone", "Z"}},
        {"0", {{"move_static_stone", {"2", "0"}}}, {"MoveStaticStone1", "Z"}},
        {"0", {{"lock", {"2", "0"}}}, {"0", "0", "Z"}},
        {"0", {{"oil", {"2", "0"}}}, {"0", "0", "Z"}},
        {"0", {{"moveoil", {"2", "0"}}}, {"0", "0", "Z"}},
        {"8", {{"lock", {"1", "0"}}}, {"8", "8"}},
        {"X", {}, {"X"}},
        {"0", {{"covering", {"1,0,1,1,3,9"}}}, {"0"}},
    };
    for (const auto& [code, layers, afterEachBlow] : cases) {
        SCOPED_TRACE(code + " " + (layers.empty() ? "" : layers.begin()->first));
        TestGame game{TestLevel{.rows = {code, "E"}, .layers = layers}};
        EXPECT_EQ(Strike(game, std::ssize(afterEachBlow)), afterEachBlow);
    }
}

TEST(Destruction, ScoresEachKindOnceHoweverOftenItIsAsked) {
    const std::pair<std::string, int> cases[] = {
        {"0", 100}, {"0-", 500}, {"0b", 1000}, {"8", 5000}, {"A", 0}};
    for (const auto& [code, score] : cases) {
        TestGame game{Rows{code}};
        const Ref<Item> piece = game.ItemAt(0, 0);
        piece->Destroy(true, true);
        game.Step(3);
        // Comes three frames after the first blow, while the piece is still dying, and must not
        // add the score again.
        piece->Destroy(true, true);
        game.Settle();
        EXPECT_EQ(game.GetBoard().score, score) << code;
    }
}

TEST(Destruction, StrikesTheNeighboursOnlyWhenAskedTo) {
    TestGame game{Rows{"0 B 1"}};
    game.ItemAt(0, 0)->Destroy(false, false);
    // Only this call passes true as the second argument, so the stone between loses one layer.
    game.ItemAt(0, 2)->Destroy(false, true);
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z A Z"));
}

TEST(Destruction, RevealsAHiddenPieceOnce) {
    for (const char* cover : {"A", "H"}) {
        // Three blows empty the cell: the cover gives way to a two-layer stone, and nothing is
        // revealed a second time.
        TestGame game{TestLevel{.rows = {cover}, .hidden = {"B"}}};
        EXPECT_THAT(Strike(game, 3), ElementsAre("B", "A", "Z"));
    }
}

TEST(Destruction, HatchesAnEggIntoItsSpecialOrACookie) {
    TestGame game{Rows{"0e A 1e"}};
    game.ItemAt(0, 0)->next = ItemType::Cookie1RowBreaker;
    for (const int column : {0, 2}) game.ItemAt(0, column)->Destroy(false, false);
    game.Settle();
    EXPECT_EQ(game.KindAt(0, 0), ItemType::Cookie1RowBreaker);
    EXPECT_TRUE(IsCookie(game.KindAt(0, 2)));
}

TEST(Destruction, PullsAGroupIntoTheSpecialAndCountsEveryPiece) {
    TestGame game{TestLevel{.rows = {"0 0 1 0", "2 3 0 4"}, .targets = "[target_s0]10[target_s0]"}};
    // The swipe makes four in a row. Being upright, it leaves a column breaker, and the target
    // falls from 10 to 6 because the piece that turned into the special counts too.
    game.Swipe({1, 2}, {0, 2});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z 0| Z", "2 3 1 4"));
    EXPECT_EQ(game.GetBoard().Level().gameTargetData[0].amount, 6);
}

TEST(Destruction, DoesNotArmABombThatACoveringShelters) {
    TestGame game{TestLevel{.rows = {"0- 1b 2"}, .layers = {{"covering", {"0,1,1,1,3,9"}}}}};
    game.DoubleTapCell({0, 0});
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z 1b Z"));
}

TEST(FireflyBox, CountsDownAndGoesWithItsLastFirefly) {
    TestGame game{TestLevel{
        .rows = {"0 1"}, .layers = {{"firefly", {"20"}}}, .targets = "[target_firefly]5[target_firefly]"}};
    const Ref<Item> box = game.ItemAt(0, 0);
    box->OnHit();
    EXPECT_EQ(box->Object().Find<TextRenderer>("Number")->text, "1");
    box->OnHit();
    // A third hit on a box of two counts for nothing: the target goes from 5 to 3 and no further.
    box->OnHit();
    game.Settle();
    EXPECT_FALSE(box);
    EXPECT_EQ(game.GetBoard().Level().gameTargetData[0].amount, 3);
}

TEST(Factory, TakesBlowsThatComeTogetherAsOneAndProducesAtTheThird) {
    TestGame game{TestLevel{.rows = {"0 1 A 3 A 4"}, .layers = {{"factory_symbol", {"2zzzzz"}}}}};
    Item& factory = *game.ItemAt(0, 0);
    const auto basket = [&] { return factory.Object().Child(0)->Get<SpriteRenderer>()->sprite->Name(); };
    // Each pair of hits counts once, so the basket steps from 3 to 2 to 1; counted singly, the
    // first pair would already show 1. The third pair starts production, and the picture changes
    // only afterwards.
    for (const char* shown : {"basket2_2", "basket2_1", "basket2_1"}) {
        EXPECT_FALSE(factory.inProducing);
        game.Run(0.25);
        factory.OnHit();
        factory.OnHit();
        EXPECT_EQ(basket(), shown);
    }
    EXPECT_TRUE(factory.inProducing);
    game.Settle();
    EXPECT_EQ(basket(), "basket2_3");
}

TEST(Timebomb, TakesItsCellsLayersWithItAndTheyCount) {
    TestGame game{TestLevel{.rows = {"0 1 2"},
                            .layers = {{"timer", {"550"}}, {"oil", {"200"}}, {"lock", {"020"}}},
                            .targets = "[target_oil]5[target_oil][target_lock]5[target_lock]"}};
    for (const int column : {0, 1}) game.ItemAt(0, column)->TimebombBomb();
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z Z 2"));
    EXPECT_FALSE(game.NodeAt({0, 0}).oil || game.NodeAt({0, 1}).lockScript);
    // Each layer had a value of 2, yet its removal with the bomb lowers the target by one.
    EXPECT_THAT(game.GetBoard().Level().gameTargetData,
                ElementsAre(testing::Field(&GameTarget::amount, 4), testing::Field(&GameTarget::amount, 4)));
}

TEST(Blast, OfASwappedSpecialComesFromItsNewCellAndOutlivesIt) {
    // The special moves from column 1 to column 2 and fires from there. The stones beneath lose
    // one layer to the column breaker and two to the bomb, which goes off twice.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"0-", {"Z Z Z Z Z", "E E E E E"}},
        {"0|", {"1 2 Z 3 1", "E E D E E"}},
        {"0b", {"1 Z Z Z 1", "E C C C E"}},
    };
    for (const auto& [code, after] : cases) {
        TestGame game{Rows{"1 " + code + " 2 3 1", "E E E E E"}};
        game.Swipe({0, 1}, {0, 2});
        game.Settle();
        EXPECT_EQ(game.Picture(), after) << code;
    }
}

TEST(Blast, OfAWideBreakerTakesThreeLinesAsFarAsTheyAreOnTheBoard) {
    for (const BreakerEffect effect : {BreakerEffect::BigRow, BreakerEffect::BigColumn}) {
        TestGame game{Rows{"0- 1 2", "1 2 3", "2 3 0"}};
        const Ref<Item> below = game.ItemAt(2, 0);
        const Ref<Item> beside = game.ItemAt(0, 2);
        game.ItemAt(0, 0)->effect = effect;
        game.ItemAt(0, 0)->Destroy(false, false);
        game.Settle();
        // From the corner, one of the three lines is off the board, so 6 of the 9 pieces go and 3
        // stay.
        EXPECT_EQ(game.GetBoard().GetListItem().size(), 3u);
        EXPECT_TRUE(effect == BreakerEffect::BigRow ? below : beside);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

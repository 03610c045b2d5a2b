/*
 * Plays small boards to check the ways in which extra specials reach the player: a charge that
 * fills up, a gift box, and items picked before the level. A test lays out rows, swipes or calls
 * the board directly, lets time run, then counts pieces or reads the picture. Charge and gift box
 * choose a cookie first and turn it into a rainbow later, so some tests take that cookie away in
 * between.
 */
#include "board/goals/goal_levels.h"
#include "engine/scene/scene.h"
#include "ui_level/bars/gift_box.h"

namespace Korvane::Vardelle {
namespace {

using Lines = std::vector<std::string>;

Ref<Item> ReservedCookie() {
    // Finds the cookie held for a charge by its disableSwap flag. The result is null when no piece
    // has the flag, so a caller that dereferences it needs a charge under way.
    for (const Ref<Item>& piece : TestGame::GetBoard().GetListItem()) {
        if (piece->disableSwap) return piece;
    }
    return nullptr;
}

TEST(Charge, ASpecialsSparkFillsTheRingAndTheRestCarriesOver) {
    TestGame game{{.rows = {"0 0 1 0 ~ ~", "~ ~ 0 ~ ~ ~", "~ ~ ~ ~ ~ ~"}, .chargeNeeded = 200}};
    Board& board = game.GetBoard();
    board.SetChargePoint(190);
    // The red from below completes four in the top row. They add 4 * 4 = 16 points, so 190 + 16 =
    // 206 passes the 200 needed and 6 are left over.
    game.Swipe({1, 2}, {0, 2});
    ASSERT_TRUE(game.RunUntil([&] { return board.ChargePoint() != 190; }));
    EXPECT_EQ(board.ChargePoint(), 190 + 4 * 4 - 200);
    ASSERT_TRUE(ReservedCookie());

    const CellCoord cell = ReservedCookie()->node->Coord();
    const int score = board.score;
    game.Settle();
    EXPECT_EQ(game.KindAt(cell.row, cell.column), ItemType::CookieRainbow);
    EXPECT_EQ(board.score, score);
}

TEST(Charge, PointsThatComeDuringItsFlightWaitForTheNextSpark) {
    TestGame game{{.rows = RedsOver(), .chargeNeeded = 10}};
    Board& board = game.GetBoard();
    board.SetChargePoint(10);
    game.Run(0.5);
    // The first spark is still in flight, so 12 must stay 12 although it is above the 10 needed.
    // Only the next change, to 13, spends 10 and leaves 3.
    board.SetChargePoint(12);
    game.Settle();
    EXPECT_EQ(board.ChargePoint(), 12);

    board.SetChargePoint(13);
    game.Settle();
    EXPECT_EQ(board.ChargePoint(), 3);
    EXPECT_EQ(CountOf(ItemType::CookieRainbow), 2);
}

TEST(Charge, TakesAnotherCookieOrGivesUpWhenItsOwnIsGone) {
    for (const double lostAfter : {0.1, 1.5}) {
        // With "1 2" the other cookie can stand in for the lost one. With "1 J" there is no second
        // cookie, so no rainbow comes.
        for (const auto& [row, rainbows] : {std::pair{"1 2", 1}, {"1 J", 0}}) {
            TestGame game{Rows{row}};
            game.GetBoard().OnMagicChargeComplete();
            game.Run(lostAfter);
            ReservedCookie()->node->DestroyCurrentItemDirect();
            game.Settle();
            EXPECT_EQ(CountOf(ItemType::CookieRainbow), rainbows) << row << " after " << lostAfter;

            // A charge that gave up must not block later ones, so a fresh cookie is put in and has
            // to be held at once, before time runs.
            game.NodeAt({0, 0}).ReplaceItem(ItemType::Cookie1);
            game.GetBoard().OnMagicChargeComplete();
            EXPECT_TRUE(ReservedCookie()) << "the next charge does not start";
        }
    }
}

TEST(GiftBox, ComesOnceWithTheSecondSpecialIfAVideoIsReadyThen) {
    for (const bool hasVideo : {true, false}) {
        TestGame game{RedsOver()};
        game.host.hasVideo = hasVideo;
        const auto boxesAfterASpecial = [&] {
            game.GetBoard().GiftboxCounterDown({});
            return FindComponents<GiftBox>().size();
        };
        EXPECT_EQ(boxesAfterASpecial(), 0);
        EXPECT_EQ(boxesAfterASpecial(), hasVideo ? 1 : 0);
        // A video that turns up after the second special is too late: the count stays at 0 where
        // the box was missed, and at 1 where it came.
        game.host.hasVideo = true;
        EXPECT_EQ(boxesAfterASpecial(), hasVideo ? 1 : 0);
    }
}

TEST(GiftBox, HoldsARainbowOrWithFewMovesCoins) {
    // The limit lies between 6 and 5 moves: with 6 the box gives one rainbow and no coins, with 5
    // it gives 30 coins and no rainbow.
    const struct { int moves, rainbows, coins; } cases[] = {{6, 1, 0}, {5, 0, 30}};
    for (const auto& [moves, rainbows, coins] : cases) {
        TestGame game{{.rows = RedsOver(), .moves = moves}};
        const int before = game.Player().CoinCount();
        game.GetBoard().GiftboxOpen();
        game.Settle();
        EXPECT_EQ(CountOf(ItemType::CookieRainbow), rainbows) << moves;
        EXPECT_EQ(game.Player().CoinCount() - before, coins) << moves;
    }
}

TEST(GiftBox, ItsRainbowTakesAnotherCookieWhenItsOwnIsGone) {
    TestGame game{Rows{"1 J"}};
    game.GetBoard().GiftboxOpen();
    // The second cell becomes a cookie only after the box has opened, so the first choice can only
    // be the cookie that is destroyed here.
    game.NodeAt({0, 0}).DestroyCurrentItemDirect();
    game.NodeAt({0, 1}).ReplaceItem(ItemType::Cookie1);
    game.Settle();
    EXPECT_EQ(TestGame::Picture(), Lines{"Z 8"});
}

TEST(PreLevelItems, ComeFromTheStockUnlessTheyAreGifts) {
    TestGame game;
    GameDataManager& player = game.Player();
    player.SetGameBeforeItemColRowBreaker(1);
    player.SetGameBeforeItemBombBreaker(5);
    player.SetGameBeforeItemRainbow(5);
    player.tempData = {.magicSelectList = {0, 2, 1}, .lastPickIsGift = true};
    game.StartLevel({.rows = {"1 . 2 . 1 . 2 . 1", ". 2 . 1 . 2 . 1 ."}});
    game.Settle();
    // Asks for two more bombs on top of the two from the pick, which makes the four expected
    // below. The last pick is a gift, so the stock of bombs stays at 5 while the other two stocks
    // fall by one.
    game.GetBoard().RandomGenerateBeforeItem(1, 2);
    game.Settle();

    EXPECT_EQ(CountOf(ItemType::Cookie1RowBreaker) + CountOf(ItemType::Cookie1ColumnBreaker), 2);
    EXPECT_EQ(CountOf(ItemType::CookieRainbow), 1);
    EXPECT_EQ(CountOf(ItemType::Cookie1BombBreaker), 4);
    EXPECT_EQ(player.GameBeforeItemColRowBreaker(), 0);
    EXPECT_EQ(player.GameBeforeItemRainbow(), 4);
    EXPECT_EQ(player.GameBeforeItemBombBreaker(), 5);
    EXPECT_EQ(game.TimesCalled("Use(prop_pre_colrow)"), 2);
}

TEST(PreLevelItems, KeepOffLayersAndTheTutorialsCells) {
    TestGame game{{.rows = {"1 2 3 1 2 3"}, .layers = {{"lock", {"1"}}, {"covering", {"0,1,1,1,5,9"}}}}};
    LevelData& level = game.GetBoard().Level();
    level.helpPointsList = {{0, 2}, {0, 3}};
    level.helpMagic = "hammer";
    level.helpMagicPoint = {0, 4};
    // Six rainbows are asked for but one cell is free: column 0 is locked, 1 is covered, 2 and 3
    // are help points and 4 is the hammer's target. The surplus is dropped.
    game.GetBoard().RandomGenerateBeforeItem(2, 6);
    game.Settle();
    EXPECT_EQ(TestGame::Picture(), Lines{"1 2 3 1 2 8"});
    EXPECT_TRUE(game.NodeAt({0, 0}).lockScript);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Brings a level to its end by moves, clock, mine or escaped monster, and checks what the offer to
 * play on, the fail panel and the pause panel do to coins, lives, moves and time. Each test builds
 * its own TestGame, lets a panel come up, presses buttons by object path and then reads the player
 * and the board. WaitFor usually precedes the first press, as it also gives the panel time to come
 * in fully.
 */
#include "fx/audio/audio_manager.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/dialogs/ui_out_of_move.h"
#include "ui_level/dialogs/ui_pause.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kOffer = "PanelOutOfMove";
constexpr std::string_view kBuy = "PanelOutOfMove/Content/ButtonBuy";
constexpr std::string_view kDecline = "PanelOutOfMove/Content/ButtonClose";

// The lambda holds its own copy of the coins, since it is run after this function has returned.
GameOptions WithCoins(int coins) {
    return {.player = [coins](GameData& data) { data.coinCount = coins; }};
}

TestLevel Timed(int seconds) {
    TestLevel level = SmallLevel();
    level.seconds = seconds;
    return level;
}

int Bombs() {
    const auto isBomb = [](const Ref<Item>& item) { return IsBombBreaker(item->type); };
    return static_cast<int>(std::ranges::count_if(TestGame::GetBoard().GetListItem(), isBomb));
}

TEST(Losing, BuyGoOnDeclineFailAndReplay) {
    TestLevel level = SmallLevel();
    level.moves = 1;
    TestGame game{level, WithCoins(1000)};
    const int lives = game.Player().LifeAmount();
    MatchReds(game);
    ASSERT_TRUE(WaitFor(game, kOffer));
    EXPECT_EQ(TextAt("PanelOutOfMove/Content/TextTitle"), "Out of moves!");
    Click(game, kBuy);
    game.Run(1);
    // The first offer costs 900, so 1000 coins leave 100, and its five moves are added to a move
    // count of zero.
    EXPECT_EQ(game.Player().CoinCount(), 100);
    EXPECT_EQ(game.GetBoard().MoveLeft(), 5);
    EXPECT_THAT(game.host.calls, Contains("BuyProp(prop_five_move)"));

    // Cells are row and column from the top: this brings the 2 in row 3 down beside the two in row
    // 4, which makes a match and costs one of the five moves.
    game.Swipe({3, 3}, {4, 3});
    game.Settle();
    EXPECT_EQ(game.GetBoard().MoveLeft(), 4) << "play goes on";

    game.GetBoard().SetMoveLeft(0);
    ASSERT_TRUE(WaitFor(game, kOffer));
    Click(game, kDecline);
    ASSERT_TRUE(WaitFor(game, "PanelFailed"));
    EXPECT_EQ(Bombs(), 0) << "bombs come only when play goes on";
    EXPECT_EQ(game.Player().LifeAmount(), lives - 1);
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFailed(50)"), 1);
    EXPECT_EQ(TextAt("PanelFailed/Content/TextScore"), std::to_string(game.GetBoard().score));

    // This reference turns false once the lost level's board is gone. Without waiting for that,
    // the checks below could still read the old board.
    const Ref<Board> lost = game.GetBoard();
    Click(game, "PanelFailed/Content/ButtonReplay");
    ASSERT_TRUE(WaitFor(game, "PanelLevelInfo"));
    Click(game, "PanelLevelInfo/Content/ButtonPlayNoAD");
    ASSERT_TRUE(game.RunUntil([&lost] { return !lost; }));
    EXPECT_EQ(game.GetBoard().MoveLeft(), 1);
    EXPECT_EQ(game.Player().LifeAmount(), lives - 1);
}

TEST(Losing, EachOfferCostsMoreAndTheLaterOnesBringBombs) {
    TestGame game{SmallLevel(), WithCoins(20000)};
    // The price climbs by 300 from 900 and stays at 2100 from the fifth purchase. All six together
    // cost 9600, so the 20000 coins are enough.
    for (const int price : {900, 1200, 1500, 1800, 2100, 2100}) {
        const int coins = game.Player().CoinCount();
        game.GetBoard().SetMoveLeft(0);
        ASSERT_TRUE(WaitFor(game, kOffer));
        EXPECT_EQ(TextAt("PanelOutOfMove/Content/ButtonBuy/Price/Text"), std::to_string(price));
        Click(game, kBuy);
        game.Run(3);
        EXPECT_EQ(game.Player().CoinCount(), coins - price);
        // Bombs are counted after the first two purchases alone: none come with the first, two
        // with the second.
        if (price <= 1200) {
            EXPECT_EQ(Bombs(), price == 900 ? 0 : 2);
        }
    }
}

TEST(Losing, TheFirstAnswerCounts) {
    for (const std::string_view first : {kBuy, kDecline}) {
        SCOPED_TRACE(first);
        TestGame game{SmallLevel(), WithCoins(5000)};
        const int lives = game.Player().LifeAmount();
        game.GetBoard().SetMoveLeft(0);
        game.Run(1);
        // The offer is asked for a second time when the spent moves have already called for it,
        // which must not lead to two panels or two charges.
        game.GetBoard().outofmoveUI->Show();
        ASSERT_TRUE(WaitFor(game, kOffer));
        // With the decline first, the taps are close, buy, close. Only the first may take effect:
        // one purchase leaves 5000 - 900 = 4100 coins and all lives, a decline leaves the coins
        // and takes one life.
        for (const std::string_view button : {first, kBuy, kDecline}) {
            game.Tap(ScreenCenterOf(ObjectAt(button)));
        }
        game.Run(4);

        const bool bought = first == kBuy;
        EXPECT_EQ(game.Player().CoinCount(), bought ? 4100 : 5000);
        EXPECT_EQ(game.Player().LifeAmount(), bought ? lives : lives - 1);
        EXPECT_FALSE(FindObject(kOffer));
    }
}

TEST(Losing, TooFewCoinsLeadToTheShopAndTheOfferStays) {
    // One coin short of the first price of 900.
    TestGame game{SmallLevel(), WithCoins(899)};
    game.GetBoard().SetMoveLeft(0);
    ASSERT_TRUE(WaitFor(game, kOffer));
    Click(game, kBuy);
    game.Run(1);
    EXPECT_TRUE(UIManager::Instance().ExistPanel(UIType::Store));
    EXPECT_TRUE(FindObject(kOffer));
    EXPECT_EQ(game.Player().CoinCount(), 899);
}

TEST(Losing, TimeCanBeBoughtAndThenRunsAgain) {
    TestGame game{Timed(4), WithCoins(1200)};
    ASSERT_TRUE(WaitFor(game, kOffer));
    EXPECT_EQ(TextAt("PanelOutOfMove/Content/TextTitle"), "Out of time!");
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFailed(50)"), 0);
    Click(game, kBuy);
    EXPECT_EQ(TextAt("PanelTop/Time/Text"), "20");
    EXPECT_EQ(game.Player().CoinCount(), 300);
    game.Run(4);
    // Four seconds after buying, a reading below 18 means that the clock has run for more than two
    // of them, which leaves room for the panel to go away first.
    EXPECT_LT(game.GetBoard().TimeLeft(), 18);
    EXPECT_EQ(game.GetBoard().state, GameState::WaitUserSwap);
}

TEST(Losing, ATimedLevelGoesOnAfterAMineWithTheTimeItHad) {
    TestGame game{Timed(60), WithCoins(900)};
    Board& board = game.GetBoard();
    const int seconds = board.TimeLeft();
    board.outofmoveUI->Show(UIOutOfMove::Cause::Timebomb);
    ASSERT_TRUE(WaitFor(game, kOffer));
    EXPECT_EQ(TextAt("PanelOutOfMove/Content/TextTitle"), "A mine went off!");
    Click(game, kBuy);
    // Here the bought time is added to what was left. The sum is exact only if the clock stood
    // still while the offer was open.
    EXPECT_EQ(board.TimeLeft(), seconds + 20);
    game.Run(2);
    EXPECT_LT(board.TimeLeft(), seconds + 20);
    EXPECT_FALSE(FindObject("PanelFailed"));
}

TEST(Losing, ALevelThatIsWonAsTheOfferLeavesKeepsItsClockStopped) {
    TestGame game{Timed(2), WithCoins(900)};
    Board& board = game.GetBoard();
    ASSERT_TRUE(WaitFor(game, kOffer));
    // As a cascade does that outlasts the clock.
    board.Level().gameTargetData.front().amount = 0;
    // With the target at zero the purchase ends in bonus time, and the 20 seconds must be
    // untouched three seconds later.
    Click(game, kBuy);
    game.Run(3);
    EXPECT_EQ(board.state, GameState::BonusTime);
    EXPECT_EQ(board.TimeLeft(), 20);
}

TEST(Losing, AnEscapedMonsterHasItsOwnTitleAndTheClockStandsToTheEnd) {
    TestGame game{TestLevel{.rows = {"0 0 1 ~ ~", "~ ~ 0 ~ N"}, .seconds = 60}};
    MatchReds(game);
    ASSERT_TRUE(WaitFor(game, kOffer));
    EXPECT_EQ(TextAt("PanelOutOfMove/Content/TextTitle"), "It got away!");
    const int seconds = game.GetBoard().TimeLeft();
    game.Run(2);
    Click(game, kDecline);
    ASSERT_TRUE(WaitFor(game, "PanelFailed"));
    game.Run(2);
    EXPECT_EQ(game.GetBoard().TimeLeft(), seconds);
}

TEST(Losing, QuittingTheFailPanelLeadsToTheMap) {
    TestGame game{Timed(2)};
    ASSERT_TRUE(WaitFor(game, kOffer));
    Click(game, kDecline);
    ASSERT_TRUE(WaitFor(game, "PanelFailed"));
    Click(game, "PanelFailed/Content/ButtonQuit");
    EXPECT_EQ(game.TimesCalled("ShowInterstitial(failed)"), 2);
    game.RunUntilScene(Configure::LevelSelect);
}

TEST(Pause, StopsNothingAndCostsNothing) {
    TestGame game{Timed(60)};
    const int lives = game.Player().LifeAmount();
    const int seconds = game.GetBoard().TimeLeft();
    Click(game, "PanelTop/ButtonPause");
    ASSERT_TRUE(WaitFor(game, "PanelPause"));
    Click(game, "PanelPause/Content/ButtonMusicOn");
    EXPECT_TRUE(AudioManager::Instance().BgmOff());
    game.Run(2);
    EXPECT_LE(game.GetBoard().TimeLeft(), seconds - 2);

    // Opened again on its way out, it stays.
    Click(game, "PanelPause/Content/ButtonClose");
    game.GetBoard().pauseUI->Show();
    game.Run(1);
    // This press, a full second later, finds its button only if the reopened panel was not taken
    // down by the earlier close.
    Click(game, "PanelPause/Content/ButtonResume");
    game.Run(1);
    EXPECT_FALSE(FindObject("PanelPause"));
    EXPECT_EQ(game.Player().LifeAmount(), lives);
}

TEST(Pause, HomeCostsOneLife) {
    TestGame game{SmallLevel()};
    const int lives = game.Player().LifeAmount();
    Click(game, "PanelBottom/Content/ButtonPause");
    ASSERT_TRUE(WaitFor(game, "PanelPause"));
    // The spot is looked up once because the panel may be gone by the second tap. Both taps
    // together cost one life and report one failure.
    const Vec2 home = ScreenCenterOf(ObjectAt("PanelPause/Content/ButtonHome"));
    game.Tap(home);
    game.Tap(home);
    game.RunUntilScene(Configure::LevelSelect);
    EXPECT_EQ(game.Player().LifeAmount(), lives - 1);
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelFailed(50)"), 1);
}

TEST(Pause, AfterRetryTheOldLevelStandsStill) {
    TestGame game{Timed(6)};
    const int lives = game.Player().LifeAmount();
    Click(game, "PanelTop/ButtonPause");
    ASSERT_TRUE(WaitFor(game, "PanelPause"));
    Click(game, "PanelPause/Content/ButtonRetry");
    // Ten seconds outlast the six of the old level, so a clock still running there would have
    // reached zero.
    game.Run(10);
    EXPECT_GT(game.GetBoard().TimeLeft(), 0);
    EXPECT_EQ(game.Player().LifeAmount(), lives - 1);
    EXPECT_EQ(game.TimesCalled("ShowInterstitial(pause)"), 2);

    Click(game, "PanelLevelInfo/Content/ButtonClose");
    game.RunUntilScene(Configure::LevelSelect);
}

}  // namespace
}  // namespace Korvane::Vardelle

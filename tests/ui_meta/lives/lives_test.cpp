/*
 * Tests lives from every side: the bar that counts down to the next one, the panel that sells
 * them, and the lists for receiving them and helping teammates. Time is moved by shifting the
 * game's clock and then running a few steps, because the bar and the stock catch up only when the
 * game runs. Purchases and gifts are compared through a Ledger taken after the seeding. Tests on
 * the map must let a tab slide into view before they click in it, and those that start in a level
 * follow the panels back to the map.
 */
#include "content/meta_ui/home_widgets.h"
#include "engine/ui/controls/button.h"
#include "shell/config/configure.h"
#include "shell/config/sku_id.h"
#include "shell/player/init_script.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/ledger.h"
#include "ui_meta/lives/lives_items.h"
#include "ui_meta/lives/ui_bar_life.h"
#include "ui_meta/map_game.h"
#include "ui_meta/stage.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kSlideSeconds = 1.5;

// The default of 1000 coins covers one refill at 900.
GameOptions With(int lives, int coins = 1000) {
    return {.player = [=](GameData& data) {
        data.lifeAmount = lives;
        data.coinCount = coins;
    }};
}

void PlaceLifeBar(TestGame& game) {
    PlaceOnStage(game, "Top", [](SceneObject& root) { AddLifeBar(root, "Bar", Kit::At(0, 0, 132, 34)); });
}

// The steps after the shift let the game notice the new time and redraw the bar before its words
// are read.
std::vector<std::string> BarAfter(TestGame& game, std::chrono::seconds time) {
    game.Clocks().Shift(time);
    game.Step(4);
    return WordsIn(ObjectAt("Top/Bar"));
}

void SlideTo(TestGame& game, HomeTab tab) {
    GameMainPage::JumpTo(tab);
    game.Run(kSlideSeconds);
}

// The button can exist while its tab is off the screen, so the check is whether a click would
// reach it.
bool TeamTabIsInView() {
    return CanReach(ObjectAt("ButtonAskLives"));
}

TEST(LifeBar, CatchesUpOnMissedLivesAndKeepsTheRestOfTheWait) {
    TestGame game{With(2)};
    game.Player().SetLastLifeDownTime(LocalNow());
    PlaceLifeBar(game);
    // A life takes 900 seconds. 2000 seconds give two lives and leave 200 of the next wait, so 700
    // remain, shown as 11:40.
    EXPECT_THAT(BarAfter(game, 2000s), ElementsAre("4", "11:40"));
    // With exactly the rest of the wait gone the bar reads 00:00 and still shows 4. The life comes
    // one second later.
    EXPECT_THAT(BarAfter(game, 700s), ElementsAre("4", "00:00"));
    EXPECT_THAT(BarAfter(game, 1s), ElementsAre("5", "FULL"));
}

TEST(LifeBar, WaitsOneIntervalAfterARestartWithTheClockADayBack) {
    TestGame game{TestLevel{.rows = Rows{"0 0 1 0", "2 3 0 4"}}};
    // Leaving a level that has been started costs a life, which sets the wait going with 4 left.
    ClickAndWait(game, "PanelTop/ButtonPause");
    Click(game, "PanelPause/Content/ButtonHome");
    game.RunUntilScene(Configure::LevelSelect);
    ASSERT_EQ(game.Player().LifeAmount(), 4);

    // As a trip from twelve hours east of Greenwich to twelve hours west does.
    game.Restart([&game] { game.Clocks().Shift(-24h); });
    LoadScene(Configure::LevelSelect);
    game.Step(3);
    EXPECT_THAT(WordsIn(ObjectAt("TopBarPage/Frame/BarLife")), ElementsAre("4", "15:00"));
    OpenPanel(game, UIType::BuyLife);
    EXPECT_THAT(WordsIn(ObjectAt("PanelBuyLife/Content")), testing::Contains("15:00"));

    game.Clocks().Shift(901s);
    game.Step(2);
    EXPECT_EQ(game.Player().LifeAmount(), 5);
}

TEST(LifeBar, LooksInfiniteJustAsLongAsLivesAre) {
    TestGame game;
    PlaceLifeBar(game);
    // The argument is in hours: 30 are shown as one day and six hours. After 25 of them five
    // remain, and six more go past the end.
    InitScript::SetInfiniteLifeTime(30);
    EXPECT_THAT(BarAfter(game, 0s), ElementsAre("1d 6h 0"));
    EXPECT_THAT(BarAfter(game, 25h), ElementsAre("05:00:00"));
    Click(game, "Top/Bar/ButtonAdd");
    EXPECT_FALSE(PanelExists(UIType::BuyLife));

    EXPECT_THAT(BarAfter(game, 6h), ElementsAre("5", "FULL"));
    ClickAndWait(game, "Top/Bar/ButtonAdd");
    ClickAndWait(game, "PanelBuyLife/Content/ButtonFullOK");
    EXPECT_FALSE(PanelExists(UIType::BuyLife));

    InitScript::SetNoLifeLimit();
    // The bar has to be told that the player's data changed before it can show the state without a
    // limit.
    GameDataManager::AnnounceChange();
    EXPECT_THAT(BarAfter(game, 0s), IsEmpty());
    EXPECT_TRUE(FindObject("ImageInfiniteTimer"));
}

TEST(BuyLife, EachWayGivesItsLivesOnceEvenOnADoubleTap) {
    // From one life a refill adds four for 900 coins, while a video adds one for nothing. The 2000
    // coins would pay for two refills, so a second purchase would show.
    const struct {
        const char* button;
        bool video;
        Amounts changes;
    } cases[] = {{"ButtonBuyNoAD", false, {{"Coin", -900}, {"Life", 4}}},
                 {"ButtonBuy", true, {{"Coin", -900}, {"Life", 4}}},
                 {"ButtonAD", true, {{"Life", 1}}},
                 {"ButtonClose", false, {}}};
    for (const auto& [button, video, changes] : cases) {
        SCOPED_TRACE(button);
        TestGame game{With(1, 2000)};
        game.host.hasVideo = video;
        const Ledger ledger;
        OpenPanel(game, UIType::BuyLife);
        // The place is worked out before the first tap, because the panel may be closing or gone
        // when the second one lands on the same spot.
        const Vec2 place = ScreenCenterOf(ObjectAt(fmt::format("PanelBuyLife/Content/{}", button)));
        game.Tap(place);
        game.Tap(place);
        game.Run(kPanelSeconds);
        EXPECT_EQ(ledger.Changes(), changes);
        EXPECT_EQ(InitScript::GetPayTimesForFullLifes(), changes.contains("Coin") ? 1 : 0);
        EXPECT_FALSE(PanelExists(UIType::BuyLife));
    }
}

TEST(BuyLife, StopsSellingWhenWaitingHasFilledTheLives) {
    TestGame game{With(4)};
    OpenPanel(game, UIType::BuyLife);
    // The fifth life arrives while the panel is open, so the panel has to swap its buttons without
    // being reopened.
    game.Clocks().Shift(901s);
    game.Step(2);
    EXPECT_FALSE(FindObject("ButtonBuyNoAD"));
    EXPECT_TRUE(CanReach(ObjectAt("ButtonFullOK")));
}

TEST(BuyLife, OnTheMapLeadsToTheShopTabAndToTheTeam) {
    // With 899 coins the player is one short of the price, so the buy button leads to the shop and
    // takes nothing.
    MapGame game{With(0, 899)};
    const Ledger ledger;
    OpenPanel(game, UIType::BuyLife);
    Click(game, "PanelBuyLife/Content/ButtonBuyNoAD");
    game.Run(kSlideSeconds);
    EXPECT_TRUE(CanReach(*ObjectAt(Pellorin::SKUID::beginnerBundle).Find("ButtonBuy")));

    OpenPanel(game, UIType::BuyLife);
    Click(game, "PanelBuyLife/Content/ButtonAskLife");
    game.Run(kSlideSeconds);
    EXPECT_TRUE(TeamTabIsInView());
    EXPECT_THAT(ledger.Changes(), IsEmpty());
}

TEST(BuyLife, InALevelLiesUnderTheShopWhichLiesUnderThePopup) {
    TestGame game{TestLevel{.rows = Rows{"0 0 1 0", "2 3 0 4"}}, With(1, 0)};
    const Ledger ledger;
    OpenPanel(game, UIType::BuyLife);
    ClickAndWait(game, "PanelBuyLife/Content/ButtonBuyNoAD");
    // Plays the host's answer to a purchase. The pack brings 1000 coins, and the refill bought
    // with them at the end leaves 100.
    game.HostSends("BuySuccess", std::string{Pellorin::SKUID::coin0099});
    game.Run(kPanelSeconds);
    // The panels are closed from the top down: the popup, then the shop, and then the life panel
    // that was waiting below is used.
    ClickAndWait(game, "PanelVideoReward/Content/Button");
    ClickAndWait(game, "PanelStore/Content/ButtonClose");
    ClickAndWait(game, "PanelBuyLife/Content/ButtonBuyNoAD");
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 100}, {"Life", 4}}));
}

TEST(BuyLife, InALevelGivesItUpToReachTheTeam) {
    TestGame game{TestLevel{.rows = Rows{"0 0 1 0", "2 3 0 4"}}, With(1)};
    OpenPanel(game, UIType::BuyLife);
    Click(game, "PanelBuyLife/Content/ButtonAskLife");
    game.RunUntilScene(Configure::LevelSelect);
    game.Run(2 * kSlideSeconds);
    EXPECT_TRUE(TeamTabIsInView());
    // The level counts as given up, so the one remaining life is spent.
    EXPECT_EQ(game.Player().LifeAmount(), 0);
}

// The retry has already taken the last life, and the wait gives one back while the panel is open.
// Leaving from there must not charge for the same attempt again, so the new life stays.
TEST(BuyLife, AfterRetryTheWayToTheTeamCostsNoSecondLife) {
    TestGame game{TestLevel{.rows = Rows{"0 0 1 0", "2 3 0 4"}}, With(1)};
    ClickAndWait(game, "PanelTop/ButtonPause");
    ClickAndWait(game, "PanelPause/Content/ButtonRetry");
    ClickAndWait(game, "PanelLevelInfo/Content/ButtonPlayNoAD");
    game.LeaveFor(std::chrono::seconds{GameDataManager::LifeRecoveryTime + 1});
    game.Step();
    ASSERT_EQ(game.Player().LifeAmount(), 1);

    Click(game, "PanelBuyLife/Content/ButtonAskLife");
    game.RunUntilScene(Configure::LevelSelect);
    EXPECT_EQ(game.Player().LifeAmount(), 1);
}

TEST(ReceivedLives, OnlyThoseThatWillFitLeaveTheList) {
    MapGame game{With(3, 0)};
    game.Player().SetLivesData({{"Ann"}, {"Bo"}, {"Cy"}, {"Di"}});
    SlideTo(game, HomeTab::Lives);
    // The cells are looked up anew for each click because the list closes up. The second place
    // holds Bo first and then Cy. The third click finds 3 + 2 lives already promised and is
    // refused, so Ann and Di stay.
    for (int click = 0; click < 3; ++click) Click(game, *FindComponents<LivesItem>().at(1)->buttonGet);
    EXPECT_EQ(game.Player().LifeAmount(), 5);
    EXPECT_EQ(TextAt("TopBarPage/Frame/BarLife/Icon/Text"), "3") << "both are still in flight";
    EXPECT_THAT(WordsIn(ObjectAt("GameMainPage/TipWord")), ElementsAre("Your lives are full"));

    game.Run(1);
    EXPECT_EQ(TextAt("TopBarPage/Frame/BarLife/Icon/Text"), "5");
    EXPECT_THAT(game.Player().GetLivesData(), ElementsAre(LivesData{"Ann"}, LivesData{"Di"}));
}

TEST(Team, HelpingEarnsOneCoinForEachRequest) {
    MapGame game{With(5, 0)};
    game.Step(2);
    game.Player().SetTeamLivesData({{.userName = "You", .isPlayer = true}, {"Ann", 2}});
    InitScript::SetNextSendLifeTime(1000);
    SlideTo(game, HomeTab::Team);
    const Ledger ledger;
    const auto cells = FindComponents<TeamLivesItem>();
    EXPECT_THAT(WordsIn(cells.at(0)->Object()), ElementsAre("You", "0/5"));

    // The second click comes before the coin has landed and must neither pay again nor raise Ann's
    // count past 3.
    Click(game, *cells.at(1)->btnHelp);
    Click(game, *cells.at(1)->btnHelp);
    game.Run(kSlideSeconds);
    EXPECT_THAT(WordsIn(cells.at(1)->Object()), ElementsAre("Ann", "3/5", "Help"));
    game.Restart();
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 1}}));
    EXPECT_EQ(game.Player().GetTeamLivesData().at(1), (TeamLivesData{"Ann", 3, true}));
}

TEST(Team, HelpStopsTheCoinsAndTheLivesReceivedAtTheLimitsOfTheirFields) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        int coins, received;
        int coinsAfter, receivedAfter;
    } cases[] = {{kMost, 2, kMost, 3}, {kLeast, 2, kLeast + 1, 3}, {7, kMost, 8, kMost}};
    for (const auto& [coins, received, coinsAfter, receivedAfter] : cases) {
        SCOPED_TRACE(fmt::format("{} coins, {} lives received", coins, received));
        MapGame game{{.player = [=](GameData& data) {
            data.coinCount = coins;
            data.teamLivesDatas = {{"Ann", received}};
        }}};
        SlideTo(game, HomeTab::Team);
        Click(game, *FindComponents<TeamLivesItem>().at(0)->btnHelp);
        game.Run(kSlideSeconds);
        EXPECT_EQ(TextAt("TopBarPage/Frame/ButtonCoin/Text"), std::to_string(coinsAfter));
        EXPECT_THAT(WordsIn(FindComponents<TeamLivesItem>().at(0)->Object()),
                    ElementsAre("Ann", fmt::format("{}/5", receivedAfter), "Help"));

        // The limits must hold in the saved data too, not only in the texts.
        game.Restart();
        EXPECT_EQ(game.Player().CoinCount(), coinsAfter);
        EXPECT_EQ(game.Player().GetTeamLivesData().at(0), (TeamLivesData{"Ann", receivedAfter, true}));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Opens the panel shown before a level and checks which items can be picked or bought, and how the
 * panel leads into the level, to a purchase or to the shop. OpenPanel loads a small level under a
 * chosen number and shows the panel for it; the picks then gather in the player's temporary data,
 * where Picks reads them. Slots are known by index there: ItemColRow is 0, ItemBomb 1 and ItemSame
 * 2.
 */
#include "engine/ui/controls/button.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

// The order matters: the text must be registered before LoadLevel reads it, and the named slots
// are set on the loaded level before the panel is shown. A failed assertion leaves only this
// helper, not the calling test.
void OpenPanel(TestGame& game, int number, std::vector<int> namedSlots = {}) {
    TestLevel level = SmallLevel();
    level.number = number;
    LevelLoader& loader = LevelLoader::Instance();
    loader.SetLevelText(number, level.Text());
    ASSERT_TRUE(loader.LoadLevel(number));
    loader.Current().magicSelectList = std::move(namedSlots);
    UIManager::Instance().ShowPanel(UIType::LevelInfo);
    game.Run(0.7);
}

void ClickSlot(TestGame& game, const std::string& name) {
    Click(game, "PanelLevelInfo/Content/SpecialItemContainer/" + name);
}

// Refers to the running game's own list, so it follows later picks and must not outlive that game.
const std::vector<int>& Picks() {
    return TestGame::Player().tempData.magicSelectList;
}

GameOptions Stocked(int each, int coins = 0) {
    return {.player = [=](GameData& data) {
        data.gameBeforeItemColRowBreaker = data.gameBeforeItemBombBreaker = data.gameBeforeItemRainbow = each;
        data.coinCount = coins;
    }};
}

TEST(PreLevel, OnlyOpenSlotsCanBePicked) {
    // Level 34 opens just the slot that the level names, index 1. At 35 all three are open
    // although the same one is named.
    for (const auto& [number, picks] : {std::pair{34, std::vector{1}}, {35, {0, 1, 2}}}) {
        TestGame game{Stocked(1)};
        OpenPanel(game, number, {1});
        for (const char* slot : {"ItemColRow", "ItemBomb", "ItemSame"}) ClickSlot(game, slot);
        EXPECT_EQ(Picks(), picks);
    }
}

TEST(PreLevel, APickedItemIsOnTheBoardAndOffTheStock) {
    TestGame game{Stocked(1)};
    OpenPanel(game, 40);
    // The second press on the bomb takes it back, so only the rainbow is used up and the bomb
    // stays in stock.
    for (const char* slot : {"ItemBomb", "ItemSame", "ItemBomb"}) ClickSlot(game, slot);
    Click(game, "PanelLevelInfo/Content/ButtonPlayNoAD");
    game.RunUntilScene(Configure::LevelPlay);
    game.Run(4);
    EXPECT_EQ(game.GetBoard().GetItemCountInBoard(ItemType::CookieRainbow), 1);
    EXPECT_EQ(game.Player().GameBeforeItemRainbow(), 0);
    EXPECT_EQ(game.Player().GameBeforeItemBombBreaker(), 1);
    EXPECT_EQ(game.Player().LastedPlayedLevel, 40);
}

TEST(PreLevel, TheLevelStartsOnce) {
    TestGame game;
    game.host.hasVideo = true;
    OpenPanel(game, 40);
    // The handlers are called directly, so nothing on screen can hold the later presses back. Only
    // the first may count: it gives one pick, though no slot is pressed, and one start.
    for (const std::string name : {"ButtonAD", "ButtonAD", "ButtonPlay", "ButtonClose"}) {
        ObjectAt("PanelLevelInfo/Content/" + name).Get<Button>()->onClick();
    }
    game.RunUntilScene(Configure::LevelPlay);
    EXPECT_EQ(Picks().size(), 1u);
    EXPECT_EQ(game.TimesCalled("AnalyticsLevelStart(40)"), 1);
}

TEST(PreLevel, WithNoLifeBothButtonsOfferLivesIfLivesCount) {
    for (const std::string name : {"ButtonPlay", "ButtonAD"}) {
        for (const bool livesCount : {true, false}) {
            SCOPED_TRACE(name + (livesCount ? " with lives" : " without lives"));
            TestGame game;
            game.host.hasVideo = true;
            game.Player().OpenLifeSystem = livesCount;
            game.Player().SetLifeAmount(0);
            OpenPanel(game, 40);
            // Drops the calls made while opening, so that what is left below comes from the press
            // alone.
            game.host.Forget();
            Click(game, "PanelLevelInfo/Content/" + name);
            EXPECT_EQ(UIManager::Instance().ExistPanel(UIType::BuyLife), livesCount);
            EXPECT_EQ(game.host.calls.empty(), livesCount) << "neither a video nor a start is asked for";
        }
    }
}

TEST(PreLevel, OpenedAgainWhileItClosesItIsFresh) {
    TestGame game{Stocked(1)};
    OpenPanel(game, 40);
    ClickSlot(game, "ItemBomb");
    Click(game, "PanelLevelInfo/Content/ButtonClose");
    // Opened while the closing is still under way. The bomb picked for level 40 must be gone, and
    // the second of running below lets the old closing end without taking the new panel along.
    OpenPanel(game, 41);
    EXPECT_EQ(TextAt("PanelLevelInfo/Content/Text"), "41");
    ClickSlot(game, "ItemSame");
    game.Run(1);
    EXPECT_THAT(Picks(), ElementsAre(2));
    EXPECT_TRUE(UIManager::Instance().ExistPanel(UIType::LevelInfo));
}

TEST(PreLevel, AnEmptySlotSellsItsItem) {
    TestGame game{Stocked(0, 900)};
    OpenPanel(game, 40);
    ClickSlot(game, "ItemBomb");
    ASSERT_TRUE(WaitFor(game, "PanelBuyGameBeforeItem"));
    Click(game, "PanelBuyGameBeforeItem/Content/ButtonBuy");
    // One purchase costs 900 and brings three bombs, but picks none of them.
    EXPECT_EQ(game.Player().CoinCount(), 0);
    EXPECT_THAT(game.host.calls, Contains("BuyProp(prop_pre_bomb)"));
    EXPECT_THAT(Picks(), IsEmpty());
    UIManager::Instance().HidePanel(UIType::VideoReward, true);
    game.Step();

    Click(game, "PanelBuyGameBeforeItem/Content/ButtonClose");
    game.Run(0.5);
    EXPECT_EQ(TextAt("PanelLevelInfo/Content/SpecialItemContainer/ItemBomb/ImageNumber/Text"), "3");
    ClickSlot(game, "ItemBomb");
    EXPECT_THAT(Picks(), ElementsAre(1));
}

TEST(PreLevel, TheFreeButtonPaysCoinsAndTheOfferCanBeOpenedAgain) {
    TestGame game{Stocked(0)};
    game.host.hasVideo = true;
    OpenPanel(game, 40);
    ClickSlot(game, "ItemBomb");
    ASSERT_TRUE(WaitFor(game, "PanelBuyGameBeforeItem"));
    Click(game, "PanelBuyGameBeforeItem/Content/ButtonFree");
    EXPECT_FALSE(FindObject("PanelBuyGameBeforeItem"));
    game.LeaveFor(std::chrono::seconds{15});
    game.Run(2);
    EXPECT_THAT(game.host.calls, Contains("Use(video_buy_pre_item)"));
    EXPECT_EQ(game.Player().CoinCount(), 30);
    // The free button pays 30 coins rather than the item itself.
    EXPECT_EQ(game.Player().GameBeforeItemBombBreaker(), 0);
    UIManager::Instance().HidePanel(UIType::VideoReward, true);
    game.Step();

    ClickSlot(game, "ItemSame");
    ASSERT_TRUE(WaitFor(game, "PanelBuyGameBeforeItem"));
    EXPECT_TRUE(CanReach(ObjectAt("PanelBuyGameBeforeItem/Content/ButtonClose")));
}

TEST(PreLevel, OnTheMapTooFewCoinsLeadToTheShopTab) {
    GameOptions options = Stocked(0, 899);
    options.start = StartAt::Map;
    TestGame game{options};
    UIManager::Instance().HidePanel(UIType::DailyReward, true);
    OpenPanel(game, 40);
    ClickSlot(game, "ItemSame");
    ASSERT_TRUE(WaitFor(game, "PanelBuyGameBeforeItem"));
    Click(game, "PanelBuyGameBeforeItem/Content/ButtonBuy");
    game.Run(1);
    EXPECT_EQ(game.Player().CoinCount(), 899);
    // On the map the shop is a tab of the main page, so both panels must be out of its way.
    EXPECT_FALSE(FindObject("PanelLevelInfo"));
    EXPECT_FALSE(FindObject("PanelBuyGameBeforeItem"));
    EXPECT_TRUE(FindObject("GameMainPage"));
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Taps through the booster bar and its buying panel as a player would. Stocks and coins are set
 * before the level starts, and the results are read from the player's data, the board and the
 * calls the host has had. Panels that open on top have to be hidden before the next tap can reach
 * what is below.
 */
#include "board/core/input/booster.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

TEST(BoosterBar, OpensItsBoostersLevelByLevel) {
    // Levels 7, 8 and 16 each open one more booster, and the level before each is tried too.
    for (const auto& [number, open] : {std::pair{6, 0}, {7, 1}, {8, 2}, {15, 2}, {16, 3}}) {
        TestLevel level = SmallLevel();
        level.number = number;
        TestGame game{level};
        int index = 0;
        for (const std::string name : {"BoosterSingle", "BoosterBomb", "BoosterSame"}) {
            SCOPED_TRACE(name + " in level " + std::to_string(number));
            // The comparison uses the index from 0, and the increment then leaves it counting from
            // 1, as BoosterType does: the first name is type 1.
            const bool locked = index++ >= open;
            EXPECT_EQ(Shown(name + "/Content/ButtonBooster/ImageLock"), locked);
            Click(game, name + "/Content/ButtonBooster");
            EXPECT_EQ(game.GetBoard().boosterUI->boosterType == static_cast<BoosterType>(index), !locked);
        }
    }
}

TEST(BoosterBar, SellsABoosterThatCanThenBeUsed) {
    TestGame game{SmallLevel(), {.player = [](GameData& data) {
                      // Exactly the price of one purchase, which brings three boosters and leaves
                      // no coins.
                      data.coinCount = 1200;
                      data.singleBoosterCount = 0;
                  }}};
    Click(game, "BoosterSingle/Content/ButtonBooster/ButtonBuy");
    ASSERT_TRUE(WaitFor(game, "PanelBuyProps"));
    Click(game, "PanelBuyProps/Content/ButtonBuy");
    EXPECT_EQ(game.Player().CoinCount(), 0);
    EXPECT_EQ(game.Player().SingleBoosterCount(), 3);
    EXPECT_EQ(TextAt("PanelBuyProps/Content/Price/Text"), "0");
    EXPECT_THAT(game.host.calls, Contains("BuyProp(prop_hammer)"));
    ASSERT_TRUE(UIManager::Instance().ExistPanel(UIType::VideoReward));
    UIManager::Instance().HidePanel(UIType::VideoReward, true);
    game.Step();

    // With no coins left, the second purchase must add nothing and open the shop.
    Click(game, "PanelBuyProps/Content/ButtonBuy");
    EXPECT_EQ(game.Player().SingleBoosterCount(), 3);
    ASSERT_TRUE(UIManager::Instance().ExistPanel(UIType::Store)) << "too few coins lead to the shop";
    UIManager::Instance().HidePanel(UIType::Store, true);
    game.Step();

    Click(game, "PanelBuyProps/Content/ButtonClose");
    game.Run(0.7);
    Click(game, "BoosterSingle/Content/ButtonBooster");
    game.TapCell({0, 2});
    game.Settle();
    EXPECT_EQ(game.KindAt(0, 2), ItemType::None);
    EXPECT_EQ(TextAt("BoosterSingle/Content/ButtonBooster/Button/Text"), "2");
    // Using a booster costs no move.
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);
}

TEST(BoosterBar, TheFreeButtonPaysCoinsForAVideo) {
    TestGame game{SmallLevel(), {.player = [](GameData& data) { data.bombBoosterCount = 0; }}};
    game.host.hasVideo = true;
    const int coins = game.Player().CoinCount();
    Click(game, "BoosterBomb/Content/ButtonBooster");
    ASSERT_TRUE(WaitFor(game, "PanelBuyProps"));
    Click(game, "PanelBuyProps/Content/ButtonFree");
    game.LeaveFor(std::chrono::seconds{15});
    game.Run(2);
    EXPECT_THAT(game.host.calls, Contains("Use(video_buy_prop)"));
    // The button stands in the booster's panel but pays 30 coins, and the stock of boosters stays
    // at 0.
    EXPECT_EQ(game.Player().CoinCount(), coins + 30);
    EXPECT_EQ(game.Player().BombBoosterCount(), 0);
}

}  // namespace
}  // namespace Korvane::Vardelle

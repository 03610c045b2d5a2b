/*
 * Checks how rewards are shown, paid and saved. The popup only lists them, while the daily panel,
 * GrantRewards, purchases and the free coin change the player's stock. A Ledger taken before an
 * action tells what that action changed, so its place in a test matters. Other tests compare the
 * whole save file, or restart the game and read the stocks again.
 */
#include "ui_meta/rewards/rewards.h"

#include "host/host_app.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/config/sku_id.h"
#include "shell/player/io_helper.h"
#include "shell/player/single_save.h"
#include "ui_meta/ledger.h"
#include "ui_meta/rewards/stock.h"
#include "ui_meta/rewards/ui_video_reward.h"
#include "ui_meta/stage.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum VideoRewardType;

TEST(RewardPopup, AddsWhatArrivesWhileItIsOpenAndGrantsNothing) {
    TestGame game;
    const Ledger ledger;
    ShowRewards({{Coin, 200}, {InfiniteLife, 24}});
    game.Run(kPanelSeconds);
    EXPECT_THAT(PopupLines(), ElementsAre("x200", "24h"));

    // Amounts of a kind already listed are added to its line: 200 and 30 coins become x230.
    // Endless lives stay endless when 3 hours follow. New kinds get lines of their own, in the
    // order they arrive.
    ShowRewards({{Hammer, 2}, {Coin, 30}, {InfiniteLife, kLivesForEver}});
    ShowRewards({{InfiniteLife, 3}, {Bomb, 1}});
    FindComponent<UIVideoReward>()->SetItem(Same, 4);
    game.Run(kPanelSeconds);
    EXPECT_THAT(PopupLines(), ElementsAre("x230", "∞", "x2", "x1", "x4"));

    SceneObject& grid = ObjectAt("PanelVideoReward/Content/Grid");
    // The last two of the five items must lie equally far to the left and right of the middle.
    EXPECT_FLOAT_EQ(grid.Child(3)->LocalPosition().x, -grid.Child(4)->LocalPosition().x) << "centred";
    EXPECT_THAT(ledger.Changes(), IsEmpty());
}

TEST(RewardPopup, ComesBackForARewardThatArrivesAsItCloses) {
    TestGame game;
    ShowRewards({{Coin, 200}});
    game.Run(kPanelSeconds);
    // Clicks without waiting, so the next reward arrives while the popup is still closing. It must
    // then show x30 alone, not the sum with the 200 already seen.
    Click(game, "PanelVideoReward/Content/Button");
    ShowRewards({{Coin, 30}});
    game.Run(kPanelSeconds);
    EXPECT_THAT(PopupLines(), ElementsAre("x30"));

    ClickAndWait(game, "PanelVideoReward/Content/Button");
    EXPECT_FALSE(PanelExists(UIType::VideoReward));
}

TEST(DailyReward, PaysEachDayOncePlainOrDoubled) {
    // The index is the day count, so day 0 comes first and pays nothing.
    const Amounts week[] = {{},
                            {{"Coin", 10}},
                            {{"Hammer", 1}},
                            {{"Coin", 30}},
                            {{"Bomb", 1}},
                            {{"Coin", 50}},
                            {{"Coin", 100}},
                            {{"Bomb", 2}, {"Hammer", 2}, {"Same", 2}}};
    TestGame game;
    for (const bool video : {false, true}) {
        for (int day = 0; day < std::ssize(week); ++day) {
            SCOPED_TRACE(fmt::format("day {}, video {}", day, video));
            game.host.Forget();
            game.host.hasVideo = video;
            game.Player().SetDailyRewardDays(day);
            // Made after the day is set and before the panel opens, so it sees just this round's
            // payment.
            const Ledger ledger;
            OpenPanel(game, UIType::DailyReward);
            // Item 3 is marked complete from day 3 onwards but glows on day 3 alone.
            EXPECT_EQ(ObjectAt("PanelDailyReward/Content/DailyRewardItem3/ImageComplete").IsActive(),
                      day >= 3);
            EXPECT_EQ(ObjectAt("PanelDailyReward/Content/DailyRewardItem3/effect_glow").IsActive(), day == 3);
            ClickAndWait(game,
                         fmt::format("PanelDailyReward/Content/{}", video ? "ButtonAD" : "ButtonCloseNoAD"));

            Amounts expected = week[day];
            std::vector<std::string> lines;
            for (auto& [name, amount] : expected) {
                // Doubles the expected amount and writes its line in one go, so both agree: day 3
                // with a video gives 60 coins and "x60".
                lines.push_back(fmt::format("x{}", amount *= video ? 2 : 1));
            }
            EXPECT_EQ(ledger.Changes(), expected);
            EXPECT_EQ(PopupLines(), lines);
            EXPECT_EQ(game.TimesCalled("Request(3)"), video ? 1 : 0);
            EXPECT_FALSE(PanelExists(UIType::DailyReward));
            // The popup adds to what it already lists, so it has to be closed before the next
            // round.
            ClickAndWait(game, "PanelVideoReward/Content/Button");
        }
    }
}

TEST(Rewards, ReachTheDiskTogetherWithTheirMarkOrNotAtAll) {
    TestGame game;
    const auto onDisk = [] { return IOHelper::GetData(GameDataManager::SaveFile()); };
    GameData expected = onDisk();
    {
        // Holds back writing until the end of the block. It needs a name, since an unnamed object
        // would be destroyed at the end of this very statement. Day mark and boosters then reach
        // the file together; written one by one, a kill in between could leave one without the
        // other.
        const SingleSave save;
        game.Player().SetDailyRewardDays(7);
        GrantRewards({{Bomb, 2}, {Hammer, 2}});
        EXPECT_EQ(onDisk(), expected);
    }
    // The whole record is compared, so a change to any field beyond these three would fail too.
    expected.dailyRewardDays = 7;
    expected.bombBoosterCount += 2;
    expected.singleBoosterCount += 2;
    EXPECT_EQ(onDisk(), expected);
}

TEST(Rewards, StopEveryStockOfTheRecordAtTheLimitOfItsField) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr float kMostMoney = std::numeric_limits<float>::max();
    // Each case starts with its stocks at a limit and pushes further in the same direction. Three
    // of them add at the largest int, and the last spends at the smallest; a plain sum would
    // overflow there.
    const struct {
        const char* name;
        int stock;
        std::function<void(TestGame&)> act;
    } cases[] = {
        {"a purchase", kMost,
         [](TestGame& game) {
             game.HostSends(HostMessages::kBuySuccess, std::string{Pellorin::SKUID::beginnerBundle});
         }},
        {"the trophy", kMost,
         [](TestGame& game) {
             OpenPanel(game, UIType::UIPanelTrophy);
             game.Run(2);
         }},
        {"the host's coins", kMost, [](TestGame& game) { game.HostSends(HostMessages::kAddCoinAfter); }},
        {"a spending", kLeast, [](TestGame& game) { game.Player().AddCoins(-900); }},
    };
    for (const auto& [name, stock, act] : cases) {
        SCOPED_TRACE(name);
        TestGame game{{.player = [stock](GameData& data) {
            // These seven fields are the stocks that the loop after the restart reads through
            // StockOf. A new stock belongs in both lists.
            for (int GameData::*field :
                 {&GameData::coinCount, &GameData::singleBoosterCount, &GameData::bombBoosterCount,
                  &GameData::sameBoosterCount, &GameData::gameBeforeItemColRowBreaker,
                  &GameData::gameBeforeItemBombBreaker, &GameData::gameBeforeItemRainbow}) {
                data.*field = stock;
            }
            data.totalPayMoney = kMostMoney;
        }}};
        act(game);
        // Restarting first means that the values checked are those that were saved and loaded
        // again.
        game.Restart();
        for (const VideoRewardType type : {Coin, BeforeColRow, BeforeBomb, BeforeSame, Hammer, Bomb, Same}) {
            EXPECT_EQ(StockOf(type), stock) << static_cast<int>(type);
        }
        EXPECT_EQ(game.Player().TotalPayMoney(), kMostMoney);
    }
}

TEST(FreeCoin, PaysOnceByItselfAndGoes) {
    TestGame game;
    const Ledger ledger;
    const Ref<SceneObject> coin = Instantiate(Configure::AnimFreeCoin);
    // Nobody clicks: the object pays 30 coins during these seconds and destroys itself, after
    // which the reference tests false.
    game.Run(7);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 30}}));
    EXPECT_FALSE(coin);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Exercises both directions of the link between the game and its host. Outgoing requests,
 * statistics and log lines are collected by the fake host in `game.host`, and HostSends delivers
 * messages as the real one would. Purchases, videos and leaderboards follow the same path: the
 * game asks, the host answers later, and only the answer changes the player. Restart reloads the
 * game from what was saved, so values read after it prove that a grant was stored and not just
 * shown.
 */
#include "board/board.h"
#include "engine/ui/controls/button.h"
#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "shell/config/sku_id.h"
#include "shell/config/tables/static_config_manager.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"
#include "support/engine/nested_json.h"
#include "support/game/test_game.h"
#include "ui_meta/rewards/ui_video_reward.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;
using namespace HostMessages;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kBundle{Pellorin::SKUID::beginnerBundle};

AndroidSDKManager& Bridge() {
    return AndroidSDKManager::Instance();
}

TEST(HostBridge, StartsUpWithTheSavedPlayerInMind) {
    // The counts differ from one another where they can, so that two swapped fields would show in
    // the status text.
    TestGame game{{.player = [](GameData& data) {
        data.levelProgress = 7;
        data.sameBoosterCount = 2;
        data.bombBoosterCount = 3;
        data.singleBoosterCount = 4;
        data.gameBeforeItemBombBreaker = 1;
        data.gameBeforeItemRainbow = 2;
    }}};
    EXPECT_THAT(game.host.log, ElementsAre("SDKManager Setup Finish:UseSDK=True"));
    EXPECT_THAT(game.host.calls, ElementsAre("ShowInterstitial(home)"));
    EXPECT_THAT(
        game.host.statistics,
        ElementsAre("u_event=level_start\r\nu_level=0\r\nu_model=001\r\nu_resource_ver=none\r\n"
                    "u_activity=none\r\nu_coin_left=1000\r\nu_page=none\r\nu_props_status=life,5;same,2;"
                    "bomb,3;hammer,4;beforelinline,0;beforebombbomb,1;beforesame,2;"));

    OzmiraSatisticUtil::TrackCoinUse("bomb", 1500);
    EXPECT_THAT(game.host.statistics.back(), testing::StartsWith("u_event=level_use_coin\r\nu_level=7\r\n"));
    EXPECT_THAT(game.host.statistics.back(),
                testing::EndsWith(";\r\nu_coin_used=1500\r\nu_props_name=bomb\r\nu_props_added=1"));

    game.Player().SetRemoveAds(true);
    // The advert at home is requested during start-up, so only a new start can show that the
    // purchase of no adverts is respected.
    game.Restart();
    EXPECT_THAT(game.host.calls, IsEmpty());
}

TEST(HostBridge, TellsOfTheRunningLevelsFigures) {
    TestGame game{TestLevel{.rows = {"0 0 1 ~ ~", "~ ~ 0 ~ ~", "~ ~ ~ ~ ~", "~ ~ ~ 2 ~", "~ 2 2 3 ~"},
                            .moves = 7,
                            .threeStarScore = 1}};
    // Moves the 0 of the second row up to complete three in the top row. One of seven moves is
    // used, which gives the 1 and 6 expected below, and a three-star limit of 1 lets any score
    // earn three stars.
    game.Swipe({1, 2}, {0, 2});
    game.Settle();
    ASSERT_TRUE(game.RunUntil([&] { return game.GetBoard().Star() == 3; }));
    const int score = game.GetBoard().score;
    ASSERT_GT(score, 0);

    // Drops what the start of the level has sent, so that the list holds just the three events.
    game.host.Forget();
    OzmiraSatisticUtil::TrackMagicUse("hammer");
    // The 50 is not what u_level reports: the events name the running level, 1. The magic flags
    // also stay false, because the hammer event above only reports and spends nothing.
    Bridge().AnalyticsLevelFailed(50);
    Bridge().AnalyticsLevelFinish(50);
    const auto event = [](const std::string& name, const std::string& ownKeys) {
        return testing::AllOf(testing::StartsWith("u_event=" + name + "\r\nu_level=1\r\n"),
                              testing::EndsWith(";\r\n" + ownKeys));
    };
    const std::string noMagic = "u_magic_use=false\r\nu_magic_all=false";
    EXPECT_THAT(
        game.host.statistics,
        ElementsAre(event("level_use_magic",
                          "u_move_used=1\r\nu_time_used=none\r\nu_props_name=hammer\r\nu_props_used=1"),
                    event("level_fail", "u_move_used=1\r\nu_time_used=none\r\n" + noMagic),
                    event("level_succ", fmt::format("u_move_used=1\r\nu_move_left=6\r\nu_time_used=none\r\nu_"
                                                    "stars_count=3\r\nu_score={}\r\n{}",
                                                    score, noMagic))));
}

TEST(HostBridge, LeavesTheHostAloneWithTheFlagOffAndInADeveloperRun) {
    for (const bool developer : {false, true}) {
        // The two cases are an ordinary run with the flag off and a developer run with the flag
        // on. Neither reaches the host, but a developer run behaves as if the host had agreed: a
        // video is available and the bundle is granted at once.
        TestGame game{{.flags = GlobalData{.UseSDK = developer}, .engine = {.developerRun = developer}}};
        game.host.hasVideo = true;
        Bridge().AnalyticsLevelStart(1);
        Bridge().Buy(kBundle);
        EXPECT_EQ(Bridge().HasVideo(), developer);
        EXPECT_EQ(InitScript::AlreadyBuyBiginnerBundle(), developer);
        EXPECT_THAT(game.host.calls, IsEmpty());
        EXPECT_THAT(game.host.statistics, IsEmpty());
    }
}

TEST(HostBridge, WritesARequestsRecordAsCompactJson) {
    TestGame game;
    Bridge().CallSDK({402, SDKData{.ID = 402, .stringValue = "high_level"}});
    // A string that was not set is written as null, not as empty text, and a number as 0.
    EXPECT_EQ(game.host.calls.back(),
              R"(Request(402, {"ID":402,"intValue":0,"stringValue":"high_level","stringValue2":null}))");
}

TEST(Purchase, IsGrantedOnlyWhenTheHostConfirmsIt) {
    TestGame game;
    // Forgets the advert requested at start-up, which would otherwise lead the list of calls.
    game.host.Forget();
    std::vector<std::string> announced;
    Messenger::AddListener(MessageEvents::Purchase::PurchaseSuccess, game.Player(),
                           [&announced](std::string_view id) { announced.emplace_back(id); });

    Bridge().Buy(kBundle);
    // An unknown item grants nothing and is not announced. RemoveAds being false here also shows
    // that Buy alone, without the answer, gives nothing.
    game.HostSends(kBuySuccess, "no.such.item");
    EXPECT_FALSE(game.Player().RemoveAds());

    game.HostSends(kBuySuccess, kBundle);
    EXPECT_THAT(game.host.calls, ElementsAre("Pay(" + kBundle + ")", "SetHomeInterstitialFalse()"));
    EXPECT_THAT(announced, ElementsAre(kBundle));
    EXPECT_TRUE(FindComponent<UIVideoReward>());
    EXPECT_TRUE(InitScript::AlreadyBuyBiginnerBundle());
}

TEST(Purchase, GrantsEveryItemInFullEvenWhenThePopupCannotOpen) {
    using namespace Pellorin::SKUID;
    for (const std::string_view id : {coin0099, beginnerBundle, pack0799, pack8999}) {
        TestGame game;
        // The reward popup has no canvas to open on, so the grant must not depend on it.
        DestroyImmediate(FindObject("CanvasUI2"));
        game.HostSends(kBuySuccess, std::string{id});
        // Everything below is read from the saved player. A new player has 1000 coins and five of
        // each booster, so a pack with three hammers would leave eight.
        game.Restart();

        const auto& item = *StaticConfigManager::Instance().GetSKUConfigData(id);
        const GameDataManager& player = game.Player();
        EXPECT_EQ(player.CoinCount(), 1000 + item.coinAmount);
        EXPECT_EQ(player.SingleBoosterCount(), 5 + item.hammerAmount);
        EXPECT_EQ(player.BombBoosterCount(), 5 + item.bomb);
        EXPECT_EQ(player.SameBoosterCount(), 5 + item.same);
        EXPECT_EQ(player.GameBeforeItemRainbow(), item.beforeRainbow);
        EXPECT_EQ(player.GameBeforeItemBombBreaker(), item.beforeBomb);
        EXPECT_EQ(player.TotalPayMoney(), item.usd);
        EXPECT_TRUE(player.RemoveAds());
        // A lifetime of zero grants no endless life, a positive one grants it for a time, and a
        // negative one lifts the limit for good.
        EXPECT_EQ(InitScript::IsInfiniteLife(), item.infiniteLifeTime != 0);
        EXPECT_EQ(InitScript::GetNoLifeLimit(), item.infiniteLifeTime < 0);
        EXPECT_EQ(InitScript::GetTotalPayTimes(), 1);
    }
}

TEST(Video, PaysOnlyAPlayerWhoWasAwayTenSeconds) {
    // The second of play that follows the return counts as well.
    struct Case {
        bool available, automatic;
        std::chrono::milliseconds away;
        int asked, paid;
    };
    // The time is judged one second after the return: 9.1 + 1 = 10.1 seconds is enough, 8.9 + 1 =
    // 9.9 is not. An asked amount of -1 stands for the usual 30 coins.
    for (const Case& video : {Case{true, true, 15s, -1, 30},
                              {true, true, 9100ms, 100, 100},
                              {true, true, 8900ms, 100, 0},
                              {true, false, 15s, 100, 0},
                              {false, true, 15s, 100, 0}}) {
        TestGame game;
        game.host.hasVideo = video.available;
        game.Run(0.5);
        Button& button = CreateObject("Video").Add<Button>();
        Bridge().ShowVideo(video.automatic, button, {}, video.asked);
        EXPECT_EQ(game.host.calls.back() == "Request(3)", video.available);

        game.LeaveFor(video.away);
        game.Run(1.1);
        EXPECT_EQ(game.Player().CoinCount(), 1000 + video.paid);
        EXPECT_EQ(button.Object().IsActive(), video.paid == 0);
        // The watch counts even when the player came back too early to be paid, as in the case
        // with 8.9 seconds.
        EXPECT_EQ(InitScript::GetWatchVideoTotalTimes(), video.available && video.automatic);
    }
}

TEST(HostMessage, BringsTheLeaderboardWithNumbersAsText) {
    TestGame game;
    // The right ID with another board's name must be ignored, so the list stays unset and not
    // merely empty.
    game.HostSends(kOnSDKMessage, R"({"ID":401,"stringValue":"other","stringValue2":"[]"})");
    EXPECT_FALSE(game.Player().RankDataList);

    // The second string is itself JSON text and is parsed once more. The rank arrives as a number
    // and the score as text, and both end up as text.
    game.HostSends(
        kOnSDKMessage,
        R"({"ID":401,"stringValue":"high_level","stringValue2":"[{\"userName\":\"Ada\",\"rank\":1,\"score\":\"40\"}]"})");
    game.HostSends(kOnSDKMessage,
                   R"({"ID":402,"stringValue":"high_level","stringValue2":"{\"playerId\":77}"})");
    EXPECT_THAT(game.Player().RankDataList.value(), ElementsAre(RankItemData{"Ada", "1", "40"}));
    EXPECT_EQ(game.Player().PlayerRankData.value().playerId, "77");
}

TEST(HostMessage, AMalformedOneIsReportedAndChangesNothing) {
    TestGame game;
    const std::string deepArrays = NestedJson(400'000, Nesting::Arrays);
    // Covers text that is empty or cut off, a wrong outer type and a wrong list element. The deep
    // nesting sits under an unknown key, before or after the known ones or in the inner text, so
    // even a value nobody needs must not exhaust the stack.
    const std::string malformed[] = {
        "",
        "{\"ID\":",
        "[401]",
        R"({"ID":401,"stringValue":"high_level","stringValue2":"[{},3]"})",
        fmt::format(R"({{"ID":401,"zzz":{},"stringValue":"high_level","stringValue2":"[]"}})",
                    NestedJson(400'000, Nesting::Objects)),
        fmt::format(R"({{"ID":401,"stringValue":"high_level","stringValue2":"[]","zzz":{}}})", deepArrays),
        fmt::format(R"({{"ID":401,"stringValue":"high_level","stringValue2":"[{{\"zzz\":{},\"rank\":1}}]"}})",
                    deepArrays),
    };
    for (const std::string& json : malformed) {
        game.HostSends(kOnSDKMessage, json);
        ExpectFault(game, "OnSDKMessage");
    }
    // Several of the messages hold a valid empty list next to the broken part. A message is
    // therefore taken whole or not at all.
    EXPECT_FALSE(game.Player().RankDataList);

    // The last answer begins with a digit, which shows that the whole text has to be a number.
    for (const char* answer : {"", "yes", "0x"}) {
        game.HostSends(kOnDialogPopUpCallBack, answer);
        ExpectFault(game, "is no number");
    }
    EXPECT_FALSE(game.Engine().WantsToQuit());
}

TEST(HostMessage, FreeCoinsComeAtMostEveryFifteenSeconds) {
    TestGame game;
    const auto noticeShowsCoins = [&game] {
        game.HostSends(kGenerateFreeCoin);
        const Ref<SceneObject> coins = FindObject("AnimFreeCoin");
        const bool shown = coins != nullptr;
        // Removed so that the next call finds only coins of its own notice. The result is noted
        // first, because the reference no longer holds after this.
        DestroyImmediate(coins);
        return shown;
    };
    EXPECT_TRUE(noticeShowsCoins());
    game.Run(14);
    EXPECT_FALSE(noticeShowsCoins());
    // Fifteen seconds after the first notice. The refused one at 14 seconds did not start the wait
    // again.
    game.Run(1);
    EXPECT_TRUE(noticeShowsCoins());
}

}  // namespace
}  // namespace Korvane::Vardelle

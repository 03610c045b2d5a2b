/*
 * Checks what the game remembers about its player: lives and their timers, waits on teammates and
 * videos, counters, stars and level progress. The tests shift a simulated clock instead of
 * waiting, and restart the game where a value must have reached the disk. Part of the state lives
 * in the player's data and part in preferences under composed text keys, so some tests write or
 * look up those keys directly. Several queries also act: asking for the life timer hands out lives
 * that are due, so the order and number of such calls matter.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "host/host_app.h"
#include "shell/config/configure.h"
#include "shell/config/sku_id.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"
#include "shell/util/date_text.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;

// Stores a time in the long text form, so that a test can set up a wait as if the game had begun
// it.
void StoreTime(const char* key, LocalTime time) {
    Prefs().SetString(key, DateText::Long(time));
}

TEST(Lives, TheWaitBeginsWithTheFirstOneLostAndTimeAwayCarriesOver) {
    TestGame game;
    EXPECT_EQ(InitScript::GetLifeTimerShow(), "FULL");
    game.Clocks().Shift(5h);
    // The five hours before this loss must not count. A life takes 900 s from here, and 100 s
    // later 800 s are left, which reads 13:20. The further losses must not restart the wait.
    game.Player().LifeDown();
    game.Clocks().Shift(100s);
    // Six more losses meet four remaining lives, so the count has to stop at 0.
    for (int loss = 0; loss < 6; ++loss) game.Player().LifeDown();
    EXPECT_EQ(game.Player().LifeAmount(), 0);
    EXPECT_EQ(InitScript::GetLifeTimerShow(), "13:20");

    game.Clocks().Shift(2900s);
    // 3000 s have passed since the first loss: three lives at 900 s and 300 s towards the next,
    // which leaves 10:00. A call hands out one due life and returns the new count; the timer shows
    // once none is due.
    for (const char* text : {"1", "2", "3", "10:00"}) EXPECT_EQ(InitScript::GetLifeTimerShow(), text);
    game.Clocks().Shift(24h);
    for (const char* text : {"4", "5", "FULL"}) EXPECT_EQ(InitScript::GetLifeTimerShow(), text);
}

TEST(Lives, NeverPassTheMostWhenAPanelShowsTheTimerOnEveryChange) {
    TestGame game{{.player = [](GameData& data) { data.lifeAmount = 0; }}};
    // The listener is the timer query itself. A life handed out announces a change, which calls
    // the query again from within. Five hours hold twenty intervals, so without a limit in the
    // nested calls the count would pass five.
    Messenger::AddListener(MessageEvents::UI_Refresh, game.Player(), InitScript::GetLifeTimerShow);
    game.Clocks().Shift(5h);
    InitScript::GetLifeTimerShow();
    EXPECT_EQ(game.Player().LifeAmount(), 5);
}

TEST(Lives, InfinitePeriodsAddUpAndCostNoLifeWhileTheyLast) {
    TestGame game;
    // 24 and 3 hours make 27. After 55 minutes 26 h 5 min are left, shown as \"1d 2h 5\"; after
    // the next shift it is 1 h 2 min 3 s, now shown as a clock.
    InitScript::SetInfiniteLifeTime(24);
    InitScript::SetInfiniteLifeTime(3);
    game.Clocks().Shift(55min);
    EXPECT_EQ(InitScript::GetLifeTimerShow(), "1d 2h 5");
    game.Clocks().Shift(25h + 2min + 57s);
    EXPECT_EQ(InitScript::GetLifeTimerShow(), "01:02:03");
    game.Player().LifeDown();
    EXPECT_EQ(game.Player().LifeAmount(), 5);

    // The rest of the period has run out, so this loss costs a life again.
    game.Clocks().Shift(2h);
    game.Player().LifeDown();
    EXPECT_EQ(game.Player().LifeAmount(), 4);
    InitScript::SetNoLifeLimit();
    EXPECT_EQ(InitScript::GetLifeTimerShow(), "");
}

TEST(Teammates, ATimerThatIsMissingOrUnreadableStartsAfresh) {
    TestGame game;
    // Neither text can be read as a time, and the send timer is missing altogether. The two
    // waiting queries must answer no and begin a new wait, while asking for lives is allowed at
    // once.
    Prefs().SetString("/NEXT_REQUESTING_LIFE_TIME/", "10.03.2025 12:00");
    Prefs().SetString("/LAST_ASK_LIVES/", "soon");
    EXPECT_FALSE(InitScript::IsTimeToReuestingLife());
    EXPECT_FALSE(InitScript::IsTimeToSendLife());
    EXPECT_TRUE(InitScript::CanAskLives());
    InitScript::SetLastAskLives();

    game.Clocks().Shift(1799s);
    // 1799 s are enough for the team's answer, but far less than the four hours between two
    // requests.
    EXPECT_TRUE(InitScript::IsTimeToSendLife());
    EXPECT_FALSE(InitScript::CanAskLives());
    game.Clocks().Shift(4h);
    EXPECT_TRUE(InitScript::CanAskLives());

    // The first teammate asks after 1800 to 1899 hours, the later ones as many seconds apart.
    game.Clocks().Shift(1800h - 4h - 1800s);
    // The shifts so far add up to 1800 h less one second, just short of the shortest wait. The
    // next one leads to 1899 h and one second, just past the longest.
    EXPECT_FALSE(InitScript::IsTimeToReuestingLife());
    game.Clocks().Shift(99h + 2s);
    EXPECT_TRUE(InitScript::IsTimeToReuestingLife());
    InitScript::SetNextRequestingLifeTime();
    game.Clocks().Shift(1799s);
    EXPECT_FALSE(InitScript::IsTimeToReuestingLife());
    game.Clocks().Shift(101s);
    EXPECT_TRUE(InitScript::IsTimeToReuestingLife());
}

// A stored time can lie ahead when the clock has been set back. Left as it is, the wait for a life
// would then last 24 h and 900 s instead of 900 s.
TEST(Waits, ATimeStoredADayAheadMakesNoWaitLongerThanItsInterval) {
    const struct {
        const char* wait;
        // The longest time the wait may take. Where the game draws a random length, this is the
        // upper end.
        std::chrono::seconds interval;
        /// Stores what the game stores when the wait begins at `start`.
        std::function<void(TestGame&, LocalTime)> begin;
        // Asks the same query the game uses, which may also change the stored state.
        std::function<bool(TestGame&)> isOver;
    } waits[] = {
        {"the next life", 900s,
         [](TestGame& game, LocalTime start) {
             game.Player().SetLifeAmount(4);
             game.Player().SetLastLifeDownTime(start);
         },
         [](TestGame& game) {
             InitScript::GetLifeTimerShow();
             return game.Player().IsLifeMax();
         }},
        {"asking the team", 4h, [](TestGame&, LocalTime start) { StoreTime("/LAST_ASK_LIVES/", start); },
         [](TestGame&) { return InitScript::CanAskLives(); }},
        {"the team's answer", 3599s,
         [](TestGame&, LocalTime start) { StoreTime("/NEXT_SEND_LIFE_TIME/", start + 3599s); },
         [](TestGame&) { return InitScript::IsTimeToSendLife(); }},
        {"a teammate's request", 1899h,
         [](TestGame&, LocalTime start) { StoreTime("/NEXT_REQUESTING_LIFE_TIME/", start + 1899h); },
         [](TestGame&) { return InitScript::IsTimeToReuestingLife(); }},
        {"a video", 60s,
         [](TestGame& game, LocalTime start) {
             game.Player().DictVideoDatas().at(VideoADPosition::Life).lastWatchTime = start;
             game.Player().SaveData();
         },
         [](TestGame& game) { return game.Player().CanShowVideo(VideoADPosition::Life); }},
    };
    for (const auto& [wait, interval, begin, isOver] : waits) {
        SCOPED_TRACE(wait);
        TestGame game;
        begin(game, LocalNow() + 24h);
        game.Step();
        EXPECT_FALSE(isOver(game));
        // The wait runs from now on, also after a restart.
        game.Step();
        game.Restart();
        // One second before the interval ends the wait must hold, and one second after it must be
        // over. The restart in between shows that the corrected start was saved.
        game.Clocks().Shift(interval - 1s);
        EXPECT_FALSE(isOver(game));
        game.Clocks().Shift(2s);
        EXPECT_TRUE(isOver(game));
    }
}

// Values saved earlier are found by these exact strings, so a change to the form of a key would
// cut players off from their stored counts and claims.
TEST(Preferences, ComposedKeysKeepTheirForm) {
    TestGame game;
    InitScript::AddItemDestroyCount("[3,2]", 5);
    InitScript::SetTaskRewardClaim(4, 2, true);
    InitScript::SetLaunchGameSomeday(LocalNow());
    InitScript::AddFreeCoinsVideoTimesSomeday(LocalNow(), 1);
    for (const char* key :
         {"/ITEM_DESTROY_COUNT/:[3,2]", "/IS_TASK_REWARD_CLAIM/4/2", "[/LAUNCH_GAME_SOMEDAY/][2025-03-10]",
          "/FREE_COINS_VIDEO_TIMES_TODAY/2025-03-10"}) {
        EXPECT_TRUE(Prefs().Has(key)) << key;
    }
}

TEST(Preferences, CountersStopAtTheLimitOfTheStore) {
    // Pairs a key with an action that raises its counter. One adds 37 at once, so checking for the
    // exact limit before adding would not be enough in general.
    const struct {
        std::string key;
        std::function<void(TestGame&)> add;
    } counters[] = {
        {"/CONTINUOUS_LOGIN_DAYS/", [](TestGame&) { LoadScene(Configure::LevelSelect); }},
        {"/TOTAL_PAY_TIMES/",
         [](TestGame& game) {
             game.HostSends(HostMessages::kBuySuccess, std::string{Pellorin::SKUID::coin0099});
         }},
        {"/FREE_COINS_VIDEO_TIMES_TODAY/2025-03-10",
         [](TestGame&) { InitScript::AddFreeCoinsVideoTimesSomeday(LocalNow(), 1); }},
        {"/ITEM_DESTROY_COUNT/:[0,0]", [](TestGame&) { InitScript::AddItemDestroyCount("[0,0]", 37); }},
        {"/ITEM_DESTROY_COUNT/:[16,0]", [](TestGame&) { InitScript::ItemDestroyCountPlusOne("[16,0]"); }},
        {"/WATCH_VIDEO_TOTAL_TIME", [](TestGame&) { InitScript::WatchedVideo(); }},
        {"/PAYTIMES_FULLLIFE", [](TestGame&) { InitScript::AddPayTimesForFullLifes(); }},
    };
    TestGame game;
    for (const auto& [key, add] : counters) {
        SCOPED_TRACE(key);
        // Yesterday's start, which lengthens the streak of days when the map first opens today.
        const std::string text =
            fmt::format(R"({{"{}": 2147483647, "[/LAUNCH_GAME_SOMEDAY/][2025-03-09]": 1}})", key);
        // The file is swapped during the restart, so that the game that starts next reads the
        // counter at its largest value.
        game.Restart([&] { ReplaceFile(game.SaveDir() + "/preferences.json", text); });
        add(game);
        // Some of the actions load a scene or send a message, and these steps give them time to
        // take effect.
        game.Step(3);
        game.Restart();
        // Read after another restart, so this is the stored value. A sum that wrapped around would
        // come back negative.
        EXPECT_EQ(Prefs().GetInt(key), std::numeric_limits<int>::max());
    }
}

TEST(Player, TheStarChestPaysOnlyWhenItIsFull) {
    TestGame game{{.player = [](GameData& data) { data.playerStarTaskData.currentStar = 25; }}};
    game.Player().PlayerStarTaskClaim();
    // The first claim takes 20 of the 25 stars. The second finds 5 and must change neither stars
    // nor coins.
    game.Player().PlayerStarTaskClaim();
    game.Restart();
    EXPECT_EQ(game.Player().GetPlayerStarTaskData().currentStar, 5);
    EXPECT_EQ(game.Player().CoinCount(), 1030);
}

TEST(Player, AVideoSlotKeepsToItsCapAndItsPause) {
    TestGame game;
    // The reference is used again after ResetVideoData, which therefore has to change the entry in
    // place and not rebuild the map.
    VideoADData& slot = game.Player().DictVideoDatas().at(VideoADPosition::Life);
    slot.playTimesToday = 10;
    EXPECT_FALSE(game.Player().CanShowVideo(VideoADPosition::Life));
    game.Player().ResetVideoData();
    EXPECT_TRUE(game.Player().CanShowVideo(VideoADPosition::Life));
    // One second short of the 60 s pause, so the slot is still closed although its count was
    // reset.
    slot.lastWatchTime = LocalNow() - 59s;
    EXPECT_FALSE(game.Player().CanShowVideo(VideoADPosition::Life));
}

TEST(Player, AChangeIsSavedEvenWhenAPanelFailsOnHearingOfIt) {
    TestGame game;
    // The listener throws while the change is being announced. The error must end as a recorded
    // fault and not keep the new level from being saved.
    Messenger::AddListener(MessageEvents::UI_Refresh, game.Player(),
                           [] { throw std::runtime_error("bad panel"); });
    game.Player().SetLevelProgress(8);
    ExpectFault(game, "bad panel");
    game.Restart();
    EXPECT_EQ(game.Player().LevelProgress(), 8);
}

}  // namespace
}  // namespace Korvane::Vardelle

/*
 * Keeps counters and marks about the player in the preferences, apart from the record that
 * `GameDataManager` holds. Each getter and its setter build their key from the same constant or
 * key function, which is what makes them meet. Counters grow through `Count`, and marks are stored
 * as 0 or 1. Only `PlayedLevel` lives in memory and is gone after the run. `MarkLevelWon` is the
 * one function that consults the record, so it needs the holder to exist.
 */
#include "shell/player/init_script.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/core/saturating.h"
#include "engine/storage/preferences.h"
#include "shell/player/game_data_manager.h"
#include "shell/util/date_text.h"

namespace Korvane::Vardelle::InitScript {
namespace {

// Players' devices hold these keys, so they stay as they are spelt.
constexpr std::string_view CONTINUOUS_LOGIN_DAYS = "/CONTINUOUS_LOGIN_DAYS/";
constexpr std::string_view LAUNCH_GAME_SOMEDAY = "/LAUNCH_GAME_SOMEDAY/";
constexpr std::string_view TOTAL_PAY_TIMES = "/TOTAL_PAY_TIMES/";
constexpr std::string_view IS_LOGIN_REWARD_LAUNCH = "/IS_LOGIN_REWARD_LAUNCH";
constexpr std::string_view FREE_COINS_VIDEO_TIMES_TODAY = "/FREE_COINS_VIDEO_TIMES_TODAY/";
constexpr std::string_view ITEM_DESTROY_COUNT = "/ITEM_DESTROY_COUNT/";
constexpr std::string_view IS_TASK_REWARD_CLAIM = "/IS_TASK_REWARD_CLAIM/";
constexpr std::string_view FIRST_SHOW_RATE = "/FIRST_SHOW_RATE/";
constexpr std::string_view ALLLEVELPASSED = "/ALLLEVELPASSED";
constexpr std::string_view NEWEST_LEVEL_WON = "/NEWEST_LEVEL_WON/";
constexpr std::string_view WATCH_VIDEO_TOTAL_TIME = "/WATCH_VIDEO_TOTAL_TIME";
constexpr std::string_view PAYTIMES_FULLLIFE = "/PAYTIMES_FULLLIFE";
constexpr std::string_view BIGINNER_BUNDLE = "/BIGNNER_BUNDLE/";

// Kept by `PerGame` and not in the preferences, so each run begins with false.
struct ThisRun {
    bool playedLevel = false;
};

// Reads, adds and writes back: a stored 3 with an amount of 2 becomes 5. A counter at the upper
// bound of `int` stays there instead of wrapping round to a negative number.
void Count(std::string_view key, int amount = 1) {
    Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key), amount));
}

// The date is part of the key, so each day has its own mark. A change to the `Short` form would
// cut the game off from the marks already stored.
std::string LaunchKey(LocalTime date) {
    return fmt::format("[{0}][{1}]", LAUNCH_GAME_SOMEDAY, DateText::Short(date));
}

// No reset is needed at midnight, because a new date makes a new key. The keys of past days stay
// behind.
std::string FreeCoinsKey(LocalTime date) {
    return fmt::format("{}{}", FREE_COINS_VIDEO_TIMES_TODAY, DateText::Short(date));
}

// The key "red" gives "/ITEM_DESTROY_COUNT/:red".
std::string ItemKey(std::string_view key) {
    return fmt::format("{0}:{1}", ITEM_DESTROY_COUNT, key);
}

std::string TaskKey(int taskID) {
    return fmt::format("{}{}", IS_TASK_REWARD_CLAIM, taskID);
}

// The slash keeps pairs apart: (1, 23) ends in "1/23" and (12, 3) in "12/3". A pair's mark is also
// separate from that of its task alone, so claiming one leaves the other unclaimed.
std::string TaskKey(int taskID, int secondID) {
    return fmt::format("{}/{}", TaskKey(taskID), secondID);
}

}  // namespace

bool PlayedLevel() {
    return PerGame<ThisRun>().playedLevel;
}

void SetPlayedLevel(bool value) {
    PerGame<ThisRun>().playedLevel = value;
}

// Days of play

int GetContinuousLoginDays() {
    return Prefs().GetInt(CONTINUOUS_LOGIN_DAYS);
}

// Does not look at the date. The caller decides whether a day continues the row or breaks it, and
// must add only once a day.
void AddContinuousLoginDays() {
    Count(CONTINUOUS_LOGIN_DAYS);
}

void ResetContinuousLoginDays() {
    Prefs().SetInt(CONTINUOUS_LOGIN_DAYS, 0);
}

bool IsLaunchGameSomeday(LocalTime date) {
    return Prefs().GetInt(LaunchKey(date)) != 0;
}

void SetLaunchGameSomeday(LocalTime date) {
    Prefs().SetInt(LaunchKey(date), 1);
}

void SetLoginRewardLaunch(int value) {
    Prefs().SetInt(IS_LOGIN_REWARD_LAUNCH, value);
}

// Purchases and videos

int GetTotalPayTimes() {
    return Prefs().GetInt(TOTAL_PAY_TIMES);
}

void AddTotalPayTime(int times) {
    Count(TOTAL_PAY_TIMES, times);
}

int GetPayTimesForFullLifes() {
    return Prefs().GetInt(PAYTIMES_FULLLIFE);
}

void AddPayTimesForFullLifes() {
    Count(PAYTIMES_FULLLIFE);
}

bool AlreadyBuyBiginnerBundle() {
    return Prefs().GetInt(BIGINNER_BUNDLE) == 1;
}

void BuyBiginnerBundle() {
    Prefs().SetInt(BIGINNER_BUNDLE, 1);
}

int GetFreeCoinsVideoTimesSomeday(LocalTime date) {
    return Prefs().GetInt(FreeCoinsKey(date));
}

void AddFreeCoinsVideoTimesSomeday(LocalTime date, int times) {
    Count(FreeCoinsKey(date), times);
}

int GetWatchVideoTotalTimes() {
    return Prefs().GetInt(WATCH_VIDEO_TOTAL_TIME);
}

void AddWatchVideoTotalTimes() {
    Count(WATCH_VIDEO_TOTAL_TIME);
}

void WatchedVideo() {
    AddWatchVideoTotalTimes();
}

// Tasks and marks

int GetItemDestroyCount(std::string_view key) {
    return Prefs().GetInt(ItemKey(key));
}

void AddItemDestroyCount(std::string_view key, int count) {
    Count(ItemKey(key), count);
}

void ItemDestroyCountPlusOne(std::string_view key) {
    Count(ItemKey(key));
}

bool IsTaskRewardClaim(int taskID) {
    return Prefs().GetInt(TaskKey(taskID)) != 0;
}

bool IsTaskRewardClaim(int taskID, int secondID) {
    return Prefs().GetInt(TaskKey(taskID, secondID)) != 0;
}

// The flag is stored as 1 or 0, so false overwrites the mark and does not delete the key.
void SetTaskRewardClaim(int taskID, bool flag) {
    Prefs().SetInt(TaskKey(taskID), flag);
}

void SetTaskRewardClaim(int taskID, int secondID, bool flag) {
    Prefs().SetInt(TaskKey(taskID, secondID), flag);
}

// Answers the reverse of the stored mark: true while it is 0, false once `SetFirstShowRate` has
// stored 1.
bool CheckFirstShowRate() {
    return Prefs().GetInt(FIRST_SHOW_RATE) == 0;
}

void SetFirstShowRate() {
    Prefs().SetInt(FIRST_SHOW_RATE, 1);
}

bool IsAllLevelPassed() {
    return Prefs().GetInt(ALLLEVELPASSED) == 1;
}

void MarkAllLevelPassed() {
    Prefs().SetInt(ALLLEVELPASSED, 1);
}

int GetNewestLevelWon() {
    return Prefs().GetInt(NEWEST_LEVEL_WON);
}

// Call this before `SetLevelProgress` moves on. With progress at 12, winning 12 stores 12 and
// replaying 5 changes nothing; had progress already gone to 13, the win of 12 would not be
// recorded.
void MarkLevelWon(int level) {
    if (level == GameDataManager::Instance().LevelProgress()) Prefs().SetInt(NEWEST_LEVEL_WON, level);
}

}  // namespace Korvane::Vardelle::InitScript

#pragma once

#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "shell/prelude.h"

/// The player's counters, marks and timers that live in the preferences and not in the save file. A stored
/// time that cannot be read counts as missing.
namespace Korvane::Vardelle::InitScript {

/// Whether a level has been entered in this run. This one is not stored.
bool PlayedLevel();
void SetPlayedLevel(bool value);

// Days of play

int GetContinuousLoginDays();
void AddContinuousLoginDays();
void ResetContinuousLoginDays();
bool IsLaunchGameSomeday(LocalTime date);
void SetLaunchGameSomeday(LocalTime date);
void SetLoginRewardLaunch(int value);

// Purchases and videos

int GetTotalPayTimes();
void AddTotalPayTime(int times);
int GetPayTimesForFullLifes();
void AddPayTimesForFullLifes();
bool AlreadyBuyBiginnerBundle();
void BuyBiginnerBundle();

int GetFreeCoinsVideoTimesSomeday(LocalTime date);
void AddFreeCoinsVideoTimesSomeday(LocalTime date, int times);
int GetWatchVideoTotalTimes();
void AddWatchVideoTotalTimes();
void WatchedVideo();

// Tasks and marks. An item's `key` is "[id,colour]".

int GetItemDestroyCount(std::string_view key);
void AddItemDestroyCount(std::string_view key, int count);
void ItemDestroyCountPlusOne(std::string_view key);

bool IsTaskRewardClaim(int taskID);
bool IsTaskRewardClaim(int taskID, int secondID);
void SetTaskRewardClaim(int taskID, bool flag);
void SetTaskRewardClaim(int taskID, int secondID, bool flag);

/// True until the rate page has been shown.
bool CheckFirstShowRate();
void SetFirstShowRate();
bool IsAllLevelPassed();
void MarkAllLevelPassed();
/// The last level that was won while it was the newest, or 0. The save file cannot tell of a win without
/// stars.
int GetNewestLevelWon();
/// Does nothing for a replay.
void MarkLevelWon(int level);

// Lives

bool IsInfiniteLife();
/// The end of the period of infinite lives; yesterday when there never was one.
LocalTime GetInfiniteLifeTime();
/// Begins such a period, or lengthens the running one.
void SetInfiniteLifeTime(int hours);
/// 1 when lives never run out again.
int GetNoLifeLimit();
void SetNoLifeLimit();

/// The text of the life timer. When a life is due, this gives it and the text is the new number of lives.
std::string GetLifeTimerShow();

// Teammates. The first look at a timer starts it. A timer never lies further ahead than the longest wait
// that sets it, nor the last ask ahead of now: one that does, after the clock was set back, is brought back
// to that bound and stored.

LocalTime GetLastAskLives();
void SetLastAskLives();
bool CanAskLives();

LocalTime GetNextSendLifeTime();
/// In 2 to 3 seconds.
void SetNextSendLifeTime();
void SetNextSendLifeTime(float second);
bool IsTimeToSendLife();

/// The first look sets the first teammate's request some 75 days ahead.
LocalTime GetNextRequestingLifeTime();
/// In about half an hour.
void SetNextRequestingLifeTime();
bool IsTimeToReuestingLife();

}  // namespace Korvane::Vardelle::InitScript

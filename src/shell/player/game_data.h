#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The gift for passing a level. A reward is the name of a `VideoRewardType`.
struct PlayerLevelTaskData {
    int targetLevel = 0;
    bool claimed = false;
    std::vector<std::string> rewards;

    bool operator==(const PlayerLevelTaskData&) const = default;
};

/// The way towards the next star chest.
struct PlayerStarTaskData {
    /// The index of the chest's row in the star-chest table.
    int starTaskLevel = 0;
    int currentStar = 0;
    int targetStar = 0;
    bool claimed = false;
    std::vector<std::string> rewards;

    bool operator==(const PlayerStarTaskData&) const = default;
};

enum class VideoADPosition { RightTopBar, LevelInfo, Life, GameWin, Gift };

/// One place that offers rewarded videos, with its limits.
struct VideoADData {
    static constexpr int kNoCap = -1;

    VideoADPosition adPosition{};
    int totalTimesOneDay = kNoCap;
    /// Seconds that must pass between two plays.
    int recycleTIme = 120;
    std::optional<LocalTime> lastWatchTime;
    int playTimesToday = 0;

    bool operator==(const VideoADData&) const = default;
};

/// A life that a teammate has sent and that waits to be collected.
struct LivesData {
    std::string userName;

    bool operator==(const LivesData&) const = default;
};

/// A teammate's request for lives.
struct TeamLivesData {
    std::string userName;
    int livesReceived = 0;
    bool helped = false;
    bool isPlayer = false;

    bool operator==(const TeamLivesData&) const = default;
};

/// Everything that the save file holds, in the file's order.
struct GameData {
    std::string username;
    int coinCount = 0;
    /// The highest level that is open, counted from 1.
    int levelProgress = 0;
    int singleBoosterCount = 0;
    int bombBoosterCount = 0;
    int sameBoosterCount = 0;
    int gameBeforeItemColRowBreaker = 0;
    int gameBeforeItemBombBreaker = 0;
    int gameBeforeItemRainbow = 0;
    bool removeAds = false;
    /// In US dollars.
    float totalPayMoney = 0;
    int lifeAmount = 0;
    /// When the wait for the next life began.
    std::optional<LocalTime> lastLifeDownTime;
    std::string lastRunGameDate;
    /// Midnight of that day.
    std::optional<LocalTime> lastDailyRewardDate;
    int dailyRewardDays = 0;
    /// The best stars of each level that was won, from level 1 on.
    std::vector<int> levelStarList;
    /// The avatar shown for each player of the leaderboard.
    std::map<std::string, int> dictPlayerIdAndImage;
    std::vector<PlayerLevelTaskData> playerLevelTaskDatas;
    PlayerStarTaskData playerStarTaskData;
    std::map<VideoADPosition, VideoADData> dictVideoDatas;
    std::vector<LivesData> livesData;
    std::vector<TeamLivesData> teamLivesDatas;

    bool operator==(const GameData&) const = default;
};

/// What a new player starts with. The test levels come with a rich stock.
GameData NewGameData(int levelProgress = 1, bool useTestScreen = false);

/// The record of a run without a save file: far advanced and wanting for nothing.
GameData DeveloperGameData(bool useTestScreen);

}  // namespace Korvane::Vardelle

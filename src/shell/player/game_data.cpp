/*
 * Builds complete player records in three steps: the caller's fields are set by name, InitGameData
 * adds lives, level gifts and the star goal, and CreateStaticData adds the video slots. Fields
 * that no step names keep the defaults from the header.
 */
#include "shell/player/game_data.h"

#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;

constexpr int kStartingCoins = 1000;
constexpr int kStartingBoosters = 5;
constexpr int kTestCoins = 9999999;
constexpr int kPlentyOfBoosters = 999;

// The two rewards that vary from gift to gift; InitGameData puts "BeforeSame" between them.
struct LevelGift {
    int level;
    const char* booster;
    const char* preLevelItem;
};

// One gift every 20 levels, from 20 to 300.
constexpr LevelGift kLevelGifts[] = {
    {20, "Hammer", "BeforeColRow"},  {40, "Hammer", "BeforeBomb"},  {60, "Bomb", "BeforeColRow"},
    {80, "Hammer", "BeforeColRow"},  {100, "Hammer", "BeforeBomb"}, {120, "Bomb", "BeforeBomb"},
    {140, "Hammer", "BeforeColRow"}, {160, "Hammer", "BeforeBomb"}, {180, "Bomb", "BeforeColRow"},
    {200, "Hammer", "BeforeColRow"}, {220, "Hammer", "BeforeBomb"}, {240, "Hammer", "BeforeColRow"},
    {260, "Hammer", "BeforeBomb"},   {280, "Bomb", "BeforeColRow"}, {300, "Hammer", "BeforeColRow"},
};

// The waits are in seconds. The last watch time is left out because it depends on the clock and is
// filled in for each new record.
constexpr VideoADData kVideoSlots[] = {
    {.adPosition = VideoADPosition::RightTopBar, .totalTimesOneDay = 5, .recycleTIme = 60},
    {.adPosition = VideoADPosition::LevelInfo, .totalTimesOneDay = 5, .recycleTIme = 300},
    {.adPosition = VideoADPosition::Life, .totalTimesOneDay = 10, .recycleTIme = 60},
    {.adPosition = VideoADPosition::GameWin, .totalTimesOneDay = 5, .recycleTIme = 300},
    {.adPosition = VideoADPosition::Gift, .totalTimesOneDay = 10, .recycleTIme = 5},
};

/// Longer ago than any slot's wait, so that each can play at once.
constexpr auto kVideoHeadStart = 500s;

// Appends the gifts, so it must run only once on a record.
void InitGameData(GameData& data) {
    data.lifeAmount = Configure::GameConfig::LifeMaxAmount;
    data.lastLifeDownTime = LocalNow();
    for (const LevelGift& gift : kLevelGifts) {
        // Level 20 yields "Hammer", "BeforeSame" and "BeforeColRow", not yet claimed.
        data.playerLevelTaskDatas.push_back(
            {.targetLevel = gift.level, .rewards = {gift.booster, "BeforeSame", gift.preLevelItem}});
    }
    // Replaces the whole star task, so the chest index and the collected stars start at 0.
    data.playerStarTaskData = {.targetStar = Configure::ChestStarTargetAmount};
}

void CreateStaticData(GameData& data) {
    for (VideoADData slot : kVideoSlots) {
        // The longest wait in the table is 300 seconds and the head start is 500, so a wait added
        // above 500 would block its slot at first. The loop works on a copy, as the table is
        // constant.
        slot.lastWatchTime = LocalNow() - kVideoHeadStart;
        data.dictVideoDatas.emplace(slot.adPosition, slot);
    }
}

}  // namespace

// The test screen changes only coins and boosters; the level is taken as given, without a range
// check.
GameData NewGameData(int levelProgress, bool useTestScreen) {
    const int boosters = useTestScreen ? kPlentyOfBoosters : kStartingBoosters;
    GameData data{.username = "You",
                  .coinCount = useTestScreen ? kTestCoins : kStartingCoins,
                  .levelProgress = levelProgress,
                  .singleBoosterCount = boosters,
                  .bombBoosterCount = boosters,
                  .sameBoosterCount = boosters};
    InitGameData(data);
    CreateStaticData(data);
    return data;
}

// Leaves the user name empty. Gifts start unclaimed here too, although level 1000 lies far beyond
// the last of them.
GameData DeveloperGameData(bool useTestScreen) {
    GameData data{.coinCount = 99999,
                  .levelProgress = useTestScreen ? 300 : 1000,
                  .singleBoosterCount = kPlentyOfBoosters,
                  .bombBoosterCount = useTestScreen ? kPlentyOfBoosters : 99,
                  .sameBoosterCount = useTestScreen ? kPlentyOfBoosters : 0};
    InitGameData(data);
    CreateStaticData(data);
    return data;
}

}  // namespace Korvane::Vardelle

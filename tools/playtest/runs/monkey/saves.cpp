/*
 * Holds a fixed table of starting records, picks one by seed, and writes it into a player's data.
 */
#include "playtest/runs/monkey/saves.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr StartingSave kSaves[] = {
    {.name = "new"},
    {.name = "before-episode", .level = 20, .won = true},
    {.name = "poor", .level = 45, .poor = true},
    {.name = "before-trophy", .level = GameDataManager::totalLevelNum, .won = true},
    {.name = "first-boosters", .level = 7},
    {.name = "halfway", .level = 150},
    {.name = "poor-veteran", .level = 260, .won = true, .poor = true},
};
static_assert(std::size(kSaves) % 2 == 1);

constexpr int kStarsPerWin = 2;

}  // namespace

void StartingSave::WriteTo(GameData& data) const {
    data.levelProgress = level;
    // A won level has its stars listed already: level 20 gives 20 entries when won and 19 when
    // not.
    data.levelStarList.assign(won ? level : level - 1, kStarsPerWin);
    if (poor) {
        data.coinCount = data.lifeAmount = 0;
        data.singleBoosterCount = data.bombBoosterCount = data.sameBoosterCount = 0;
        for (PlayerLevelTaskData& gift : data.playerLevelTaskDatas) gift.claimed = gift.targetLevel <= level;
    } else {
        // Leaves out the stars of a win that still awaits its star flow: level 20, won, lists 40
        // stars but puts 38 here.
        data.playerStarTaskData.currentStar = kStarsPerWin * (level - 1);
    }
}

const StartingSave& SaveFor(std::uint64_t seed) {
    // Seeds 1 and 8 both take "new", the first without videos and the second with them.
    return kSaves[(seed - 1) % std::size(kSaves)];
}

}  // namespace Korvane::Vardelle::Playtest

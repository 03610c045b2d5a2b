/*
 * Changes the player's record and answers questions about it. A setter stores its value in
 * `gameData` and calls `SaveData`, which writes the file and then broadcasts. Listeners may call
 * back into the holder during that broadcast, so methods of several steps put the record in order
 * before each one and look again afterwards. `LastLifeDownTime` and `CanShowVideo` read like plain
 * questions, yet both may correct a stored time and save it.
 */
#include "shell/player/game_data_manager.h"

#include <numeric>

#include "engine/core/log.h"
#include "host/android_sdk_manager.h"
#include "shell/config/configure.h"
#include "shell/config/price.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"
#include "shell/player/single_save.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

using Configure::GameConfig::LifeMaxAmount;

constexpr int kDailyRewardCycle = 7;

}  // namespace

void GameDataManager::AnnounceChange() {
    Guarded("UI_Refresh", [] { Messenger::Broadcast(MessageEvents::UI_Refresh); });
}

// While a `SingleSave` is open the write is skipped but the broadcast still goes out, so listeners
// see each step of a grouped change. A failed write is handled inside `WriteSaveFile` and does not
// stop the broadcast.
void GameDataManager::SaveData() {
    if (useLocalSaveFile && !SingleSave::IsOpen()) WriteSaveFile();
    AnnounceChange();
}

// Name and purse

void GameDataManager::SetUsername(std::string value) {
    gameData.username = std::move(value);
    SaveData();
}

void GameDataManager::SetCoinCount(int value) {
    gameData.coinCount = value;
    SaveData();
    AnnounceChange();
}

void GameDataManager::SetRemoveAds(bool value) {
    gameData.removeAds = value;
    SaveData();
}

void GameDataManager::SetTotalPayMoney(float value) {
    gameData.totalPayMoney = value;
    AnnounceChange();
    SaveData();
}

// Boosters and pre-level items

void GameDataManager::SetSingleBoosterCount(int value) {
    gameData.singleBoosterCount = value;
    SaveData();
}

void GameDataManager::SetBombBoosterCount(int value) {
    gameData.bombBoosterCount = value;
    SaveData();
}

void GameDataManager::SetSameBoosterCount(int value) {
    gameData.sameBoosterCount = value;
    SaveData();
}

void GameDataManager::SetGameBeforeItemColRowBreaker(int value) {
    gameData.gameBeforeItemColRowBreaker = value;
    SaveData();
}

void GameDataManager::SetGameBeforeItemBombBreaker(int value) {
    gameData.gameBeforeItemBombBreaker = value;
    SaveData();
}

void GameDataManager::SetGameBeforeItemRainbow(int value) {
    gameData.gameBeforeItemRainbow = value;
    SaveData();
}

int GameDataManager::GetBoosterItemAmount(BoosterType type) const {
    switch (type) {
        case BoosterType::SingleDestroy: return gameData.singleBoosterCount;
        case BoosterType::BombDestroy: return gameData.bombBoosterCount;
        case BoosterType::SameDestroy: return gameData.sameBoosterCount;
        default: return 0;
    }
}

// Progress and stars

void GameDataManager::SetLevelProgress(int value) {
    gameData.levelProgress = value;
    AnnounceChange();
    SaveData();
}

void GameDataManager::SetLevelStarList(std::vector<int> value) {
    gameData.levelStarList = std::move(value);
    SaveData();
    AnnounceChange();
}

// Levels count from 1 and the list from 0. With the stars {3, 2}, level 2 reads index 1 and gives
// 2, while levels 0 and 3 lie outside and give 0.
int GameDataManager::GetLevelStar(int level) const {
    return level >= 1 && level <= std::ssize(gameData.levelStarList) ? gameData.levelStarList[level - 1] : 0;
}

// The sum stops at the bounds of `int` instead of overflowing; an empty list gives 0.
int GameDataManager::GetCurrentStarCount() const {
    return std::accumulate(gameData.levelStarList.begin(), gameData.levelStarList.end(), 0,
                           SaturatingAdd<int>);
}

// Lives

void GameDataManager::SetLifeAmount(int value) {
    gameData.lifeAmount = value;
    SaveData();
    AnnounceChange();
}

// More lives than the maximum count as full too, so `LifeUp` and `LifeFull` leave such a surplus
// alone.
bool GameDataManager::IsLifeMax() const {
    return LifeAmount() >= LifeMaxAmount;
}

LocalTime GameDataManager::LastLifeDownTime() {
    const LocalTime now = LocalNow();
    // `value()` throws if no time is set; `RepairGameData` sees to it at start-up that there is
    // one.
    if (gameData.lastLifeDownTime.value() > now) SetLastLifeDownTime(now);
    return *gameData.lastLifeDownTime;
}

void GameDataManager::SetLastLifeDownTime(LocalTime value) {
    gameData.lastLifeDownTime = value;
    SaveData();
    AnnounceChange();
}

void GameDataManager::LifeDown() {
    if (InitScript::IsInfiniteLife()) return;
    // The wait starts only on the step down from full. Below that one is already running, and a
    // restart would throw away the time waited. It is set before the life goes, or listeners would
    // see a missing life beside an old start and could give it back at once.
    if (LifeAmount() == LifeMaxAmount) SetLastLifeDownTime(LocalNow());
    if (LifeAmount() > 0) SetLifeAmount(LifeAmount() - 1);
}

void GameDataManager::LifeUp(bool isAutoUp) {
    if (IsLifeMax()) return;
    // Moves the start by one interval instead of to the present, so time already waited counts. A
    // wait begun at 10:00 and noticed at 10:20 now begins at 10:15, with 5 of the next 15 minutes
    // done. The life that fills the stock needs no further wait. The start moves before the life
    // is given, or listeners would find the same life due again.
    if (isAutoUp && LifeAmount() < LifeMaxAmount - 1) {
        SetLastLifeDownTime(LastLifeDownTime() + std::chrono::seconds{LifeRecoveryTime});
    }
    // A panel that heard of the change above may have given the other lives that were due.
    if (!IsLifeMax()) SetLifeAmount(LifeAmount() + 1);
}

void GameDataManager::LifeFull() {
    if (!IsLifeMax()) SetLifeAmount(LifeMaxAmount);
}

void GameDataManager::SetLivesData(std::vector<LivesData> value) {
    gameData.livesData = std::move(value);
    SaveData();
    AnnounceChange();
}

void GameDataManager::SetTeamLivesData(std::vector<TeamLivesData> value) {
    gameData.teamLivesDatas = std::move(value);
    SaveData();
}

// Rewards

void GameDataManager::SetDailyRewardDays(int value) {
    // Anything above 7 becomes 1, not a remainder: 8 and 10 both give 1.
    gameData.dailyRewardDays = value > kDailyRewardCycle ? 1 : value;
    SaveData();
    AnnounceChange();
}

void GameDataManager::SetLastDailyRewardDate(LocalTime value) {
    // Drops the time of day, so 18:45 becomes 00:00 of the same date.
    gameData.lastDailyRewardDate = std::chrono::floor<std::chrono::days>(value);
    SaveData();
    AnnounceChange();
}

void GameDataManager::PlayerStarTaskClaim() {
    int& stars = gameData.playerStarTaskData.currentStar;
    if (stars < Configure::ChestStarTargetAmount) return;
    // Surplus stars stay for the next chest: with a target of 20, 23 stars leave 3. They are taken
    // before the grant, so that a listener that claims again during it finds them spent.
    stars -= Configure::ChestStarTargetAmount;
    const Rewards coins{{VideoRewardType::Coin, CoinAward::StarChest}};
    GrantRewards(coins);
    ShowRewards(coins);
}

bool GameDataManager::CanShowVideo(VideoADPosition position) {
    const auto found = gameData.dictVideoDatas.find(position);
    if (found == gameData.dictVideoDatas.end()) return false;
    VideoADData& slot = found->second;

    if (position == VideoADPosition::Gift) {
        AndroidSDKManager::Instance().SLog(
            fmt::format("视频广告位 礼盒 当天播放次数：{}/{}", slot.playTimesToday, slot.totalTimesOneDay));
    }
    // `kNoCap` is ruled out first, as it is a marker and not a number of plays.
    if (slot.totalTimesOneDay != VideoADData::kNoCap && slot.playTimesToday >= slot.totalTimesOneDay) {
        return false;
    }
    if (!slot.lastWatchTime) return true;
    const LocalTime now = LocalNow();
    if (*slot.lastWatchTime > now) {
        slot.lastWatchTime = now;
        SaveData();
    }
    // With a `recycleTIme` of 300, a video watched at 12:00:00 is refused at 12:04:59 and allowed
    // at 12:05:00.
    return now - *slot.lastWatchTime >= std::chrono::seconds{slot.recycleTIme};
}

void GameDataManager::ResetVideoData() {
    // `lastWatchTime` stays, so a wait begun before the new day still runs to its end.
    for (auto& [position, slot] : gameData.dictVideoDatas) slot.playTimesToday = 0;
}

// Leaderboard

int GameDataManager::GetPlayerHeadImageIndex(const std::string& playerId) const {
    const auto found = gameData.dictPlayerIdAndImage.find(playerId);
    return found == gameData.dictPlayerIdAndImage.end() ? -1 : found->second;
}

void GameDataManager::AddPlayerHeadImageIndex(const std::string& playerId, int index) {
    gameData.dictPlayerIdAndImage.emplace(playerId, index);
    SaveData();
}

}  // namespace Korvane::Vardelle

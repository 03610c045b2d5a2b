#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/booster_type.h"
#include "engine/core/saturating.h"
#include "host/rank_item_data.h"
#include "shell/player/game_data.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

struct GlobalData;

/// What the player has chosen for the next level. It is not saved.
struct GamePlayTempData {
    /// One entry for each pre-level item: 0 line breaker, 1 bomb, 2 rainbow.
    std::vector<int> magicSelectList;
    /// The last entry came from a video, and costs nothing from the stock.
    bool lastPickIsGift = false;
};

/// The one holder of the player's record, from the first scene to the end of the run. Every setter writes
/// the save file and broadcasts "UI_Refresh". Whoever changes a list or record in place calls `SaveData`.
/// A damaged save file, or something that is no regular file in its place, is set aside and a new game
/// begins; a save file that the system does not let the game read halts the game, and nothing is written.
class GameDataManager final : public Component {
public:
    /// Seconds of waiting that bring one life back.
    static constexpr int LifeRecoveryTime = 900;
    static constexpr int totalLevelNum = 300;
    static constexpr std::string_view saveFileName = "GameData.sav";

    /// Throws before the first scene has made the holder.
    static GameDataManager& Instance();
    static bool Exists();

    /// The folder of the save file, and the file in it.
    static std::string SaveFilePath();
    static std::string SaveFile();
    /// The whole record, to be read.
    const GameData& Record() const { return gameData; }

    /// A failed write keeps the record as it is and is tried again, as `UnsavedWork` says.
    void SaveData();
    /// Broadcasts "UI_Refresh". A listener that fails is a fault, and does not cut short a grant under way.
    static void AnnounceChange();

    // Name and purse

    const std::string& Username() const { return gameData.username; }
    void SetUsername(std::string value);
    int CoinCount() const { return gameData.coinCount; }
    void SetCoinCount(int value);
    /// A negative amount spends. The count stops at the bounds of its field.
    void AddCoins(int amount) { SetCoinCount(SaturatingAdd(CoinCount(), amount)); }
    bool RemoveAds() const { return gameData.removeAds; }
    void SetRemoveAds(bool value);
    float TotalPayMoney() const { return gameData.totalPayMoney; }
    void SetTotalPayMoney(float value);

    // Boosters and pre-level items

    int SingleBoosterCount() const { return gameData.singleBoosterCount; }
    void SetSingleBoosterCount(int value);
    int BombBoosterCount() const { return gameData.bombBoosterCount; }
    void SetBombBoosterCount(int value);
    int SameBoosterCount() const { return gameData.sameBoosterCount; }
    void SetSameBoosterCount(int value);
    int GetBoosterItemAmount(BoosterType type) const;

    int GameBeforeItemColRowBreaker() const { return gameData.gameBeforeItemColRowBreaker; }
    void SetGameBeforeItemColRowBreaker(int value);
    int GameBeforeItemBombBreaker() const { return gameData.gameBeforeItemBombBreaker; }
    void SetGameBeforeItemBombBreaker(int value);
    int GameBeforeItemRainbow() const { return gameData.gameBeforeItemRainbow; }
    void SetGameBeforeItemRainbow(int value);

    // Progress and stars

    int LevelProgress() const { return gameData.levelProgress; }
    void SetLevelProgress(int value);
    std::vector<int>& LevelStarList() { return gameData.levelStarList; }
    void SetLevelStarList(std::vector<int> value);
    /// 0 for a level that was never won.
    int GetLevelStar(int level) const;
    int GetCurrentStarCount() const;

    // Lives. Nothing here runs by itself: whoever shows the life timer gives the lives that are due.

    int LifeAmount() const { return gameData.lifeAmount; }
    void SetLifeAmount(int value);
    bool IsLifeMax() const;
    /// When the wait for the next life began. One that lies ahead of the clock, which has been set back
    /// since, becomes now and is saved, so that the wait lasts one interval from here.
    LocalTime LastLifeDownTime();
    void SetLastLifeDownTime(LocalTime value);
    /// Takes a life, unless lives are infinite or there is none.
    void LifeDown();
    /// Gives a life. One that came by waiting (`isAutoUp`) lets the next wait follow on at once.
    void LifeUp(bool isAutoUp = false);
    void LifeFull();

    std::vector<LivesData>& GetLivesData() { return gameData.livesData; }
    void SetLivesData(std::vector<LivesData> value);
    std::vector<TeamLivesData>& GetTeamLivesData() { return gameData.teamLivesDatas; }
    void SetTeamLivesData(std::vector<TeamLivesData> value);

    // Rewards

    int DailyRewardDays() const { return gameData.dailyRewardDays; }
    /// The day after the seventh is the first.
    void SetDailyRewardDays(int value);
    /// Midnight of the day of the last daily reward; nothing before the first.
    std::optional<LocalTime> LastDailyRewardDate() const { return gameData.lastDailyRewardDate; }
    void SetLastDailyRewardDate(LocalTime value);

    std::vector<PlayerLevelTaskData>& GetPlayerLevelTaskData() { return gameData.playerLevelTaskDatas; }
    PlayerStarTaskData& GetPlayerStarTaskData() { return gameData.playerStarTaskData; }
    /// Trades a full star chest for coins and shows them. Does nothing while the chest is not full.
    void PlayerStarTaskClaim();

    std::map<VideoADPosition, VideoADData>& DictVideoDatas() { return gameData.dictVideoDatas; }
    /// A slot's last play that lies ahead of the clock becomes now and is saved, as for lives.
    bool CanShowVideo(VideoADPosition position);
    /// Begins a new day for every video slot, without saving.
    void ResetVideoData();

    // Leaderboard

    /// The avatar remembered for that player, or -1.
    int GetPlayerHeadImageIndex(const std::string& playerId) const;
    /// A player keeps the avatar that was first given.
    void AddPlayerHeadImageIndex(const std::string& playerId, int index);

    /// Both are empty until the host has answered.
    std::optional<std::vector<RankItemData>> RankDataList;
    std::optional<RankItemData> PlayerRankData;
    bool disableRank = true;
    bool isConnectedToGoogle = false;

    // Switches, set on the scene object

    /// Copies the flags into the switches of the same meaning.
    void UseFlags(const GlobalData& flags);

    /// Whether the creation step takes the flags of "Config/PublishVersionGlobalData".
    bool usePublishGlobalData = false;
    bool useSDK = false;
    bool useCheatUI = false;
    /// Wipes the preferences and the save at start-up.
    bool startNewGame = false;
    bool useLocalSaveFile = false;
    bool useTestScreen = false;
    bool OpenLifeSystem = false;
    bool useExternerLevelFiles = false;
    /// The board takes input while pieces are being destroyed.
    bool TestMode = false;
    int initialLevelProgress = 1;
    /// The frame rate of a developer run.
    int TargetFrameRate = 60;

    // What one scene leaves for the next

    GamePlayTempData tempData;
    int LastedPlayedLevel = 1;
    bool SceneJumpFromPlayScene = false;
    bool SceneJumpFromLevelPlay = false;
    bool SceneJumpByWin = false;

    int lastPlayedLevelNumber = 1;
    /// The chapter and the group of levels last opened on the map, or -1.
    int bigLevelGroupIndex = -1;
    int smallLevelGroupIndex = -1;
    Vec3 scrollViewContentPos;
    Vec3 bigLevelGroupContentLocalPosition;
    Vec3 smallLevelGroupContentLocalPosition;
    bool setupLevelSelectInitialPosition = false;

private:
    void OnCreate() override;
    void LoadGameData();
    void RepairGameData();
    void WriteSaveFile();
    void SetDamagedFileAside();

    GameData gameData;
    /// Why the save file is damaged, while it waits to be set aside. Nothing is written over it.
    std::optional<std::string> damage;
};

}  // namespace Korvane::Vardelle

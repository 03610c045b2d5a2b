// How the holder comes up, and its dealings with the save file.

#include <filesystem>

#include "engine/platform/notices.h"
#include "engine/platform/platform.h"
#include "engine/render/display.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/unsaved_work.h"
#include "host/android_sdk_manager.h"
#include "host/statistics.h"
#include "host/wexley_event_manager.h"
#include "level/loader/level_loader.h"
#include "shell/config/global_data.h"
#include "shell/config/tables/static_config_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/io_helper.h"
#include "shell/player/single_save.h"

namespace Korvane::Vardelle {
namespace {

// Outside a developer run this rate holds, whatever `TargetFrameRate` says.
constexpr int kPlayerFrameRate = 60;
// `Failed` and `Saved` must name the same store for a later success to answer an earlier failure.
constexpr std::string_view kStore = "save file";

void StartHostBridge(bool useSDK) {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    bridge.useSDK = useSDK;
    bridge.Initialize();
    bridge.SLog(fmt::format("SDKManager Setup Finish:UseSDK={}", useSDK ? "True" : "False"));
}

// Runs before `LoadGameData`, which then finds no file and begins a new game. The preferences go
// too, and with them the counters and marks of `InitScript`. A folder that cannot be removed does
// not stop the start-up.
void ForgetThePlayer() {
    Prefs().Clear();
    Guarded("wiping the save", [] { std::filesystem::remove_all(GameDataManager::SaveFilePath()); });
}

}  // namespace

GameDataManager& GameDataManager::Instance() {
    return *PerGame<Ref<GameDataManager>>();
}

bool GameDataManager::Exists() {
    return PerGame<Ref<GameDataManager>>() != nullptr;
}

std::string GameDataManager::SaveFilePath() {
    return CurrentPlatform().saveDir + "/Save";
}

std::string GameDataManager::SaveFile() {
    return fmt::format("{}/{}", SaveFilePath(), saveFileName);
}

// `useExternerLevelFiles`, `TestMode` and `TargetFrameRate` are not among the flags and keep what
// the scene object gave them.
void GameDataManager::UseFlags(const GlobalData& flags) {
    useSDK = flags.UseSDK;
    useCheatUI = flags.UseCheatUI;
    initialLevelProgress = flags.InitialLevelProgress;
    startNewGame = flags.StartNewGame;
    useLocalSaveFile = flags.UseLocalSaveFile;
    useTestScreen = flags.UseTestScreen;
    OpenLifeSystem = flags.OpenLifeSystem;
}

void GameDataManager::OnCreate() {
    // A scene that brings a second holder loses it here, and the first keeps its record.
    if (Exists()) return DestroyImmediate(Object());
    // Comes before the rest, since code called further down may ask for `Instance`.
    PerGame<Ref<GameDataManager>>() = this;
    KeepAcrossScenes(Object());

    Display::SetTargetFrameRate(IsDeveloperRun() ? TargetFrameRate : kPlayerFrameRate);
    // Must precede the level source, the host bridge and the loading, which all read the switches
    // set here.
    if (usePublishGlobalData) UseFlags(GlobalData::Load());
    LevelLoader::Instance().source = {.useTestScreen = useTestScreen,
                                      .useExternerLevelFiles = useExternerLevelFiles};
    StartHostBridge(useSDK);

    if (startNewGame) ForgetThePlayer();
    LoadGameData();
    RepairGameData();

    // These need the record: a player who has paid sees no advert, and the event tells of the stock.
    AndroidSDKManager::Instance().ShowInterstitial(SDKAgent::PAGE_HOME);
    WexleyEventManager::Instance();
    StaticConfigManager::Instance();
    OzmiraSatisticUtil::TrackInitAppliction();
}

// Ends in one of four ways: developer data without a file, the saved record, a halt, or a new
// game. The new game follows both a missing file and a damaged one; for the latter `damage` is set
// first, so that `WriteSaveFile` moves the old file away before it writes.
void GameDataManager::LoadGameData() {
    if (!useLocalSaveFile) {
        gameData = DeveloperGameData(useTestScreen);
        return;
    }
    try {
        gameData = IOHelper::GetData(SaveFile());
        return;
    } catch (const CannotRead& error) {
        // The file may hold all that the player has won, and a new game would be written over it.
        if (!error.NothingThere()) return Halt(error.what());
    } catch (const std::exception& error) {
        damage = error.what();
    }
    gameData = NewGameData(initialLevelProgress, useTestScreen);
    WriteSaveFile();
}

// Mends values that are well-formed JSON but that the game cannot work with. A `lifeAmount` of 0
// is valid and stays, while -2 is replaced. The repairs are made in memory and reach the file with
// the next save.
void GameDataManager::RepairGameData() {
    const GameData fresh = NewGameData(initialLevelProgress, useTestScreen);
    if (gameData.levelProgress < 1) gameData.levelProgress = fresh.levelProgress;
    if (gameData.playerStarTaskData == PlayerStarTaskData{}) {
        gameData.playerStarTaskData = fresh.playerStarTaskData;
    }
    if (gameData.lifeAmount < 0) gameData.lifeAmount = fresh.lifeAmount;
    if (!gameData.lastLifeDownTime) gameData.lastLifeDownTime = fresh.lastLifeDownTime;
}

void GameDataManager::WriteSaveFile() {
    // `OnCreate` carries on after `LoadGameData` has halted, with a record that is not the
    // player's. Without this check a later save would put it over the unread file.
    if (Halted()) return;
    try {
        // If this throws, the write below is not reached and the damaged file stays where it is.
        SetDamagedFileAside();
        IOHelper::SetData(SaveFile(), gameData);
    } catch (const std::exception& error) {
        // The retry captures nothing and looks the holder up again, as it may be gone by then. It
        // writes the record as it stands at that moment.
        return Unsaved().Failed(kStore, WhyWriteFailed(error), [] {
            if (Exists() && !SingleSave::IsOpen()) Instance().WriteSaveFile();
        });
    }
    Unsaved().Saved(kStore);
}

void GameDataManager::SetDamagedFileAside() {
    if (!damage) return;
    // Comes before `damage` is emptied below: if the move fails, the reason is kept and the next
    // write tries again. Once emptied, later writes skip the move and the notice.
    const std::string aside = SetFileAside(SaveFile());
    TellPlayer(
        {.title = "Saved game damaged",
         .text = fmt::format("Your saved game could not be read, so a new game begins. The old file was "
                             "kept as {}.",
                             aside),
         .detail = *std::exchange(damage, std::nullopt)});
}

}  // namespace Korvane::Vardelle

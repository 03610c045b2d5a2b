/*
 * Runs the startup as one routine: the device is judged, the managers are made, the data is read,
 * the benchmark is awaited, and only then does the preload begin. The flags in `State()` outlast a
 * driver, so a later one finds the assets loaded and goes straight to leaving the splash. Losing
 * focus, pausing and quitting each save.
 */
#include "shell/startup/game_driver.h"

#include "engine/assets/assets.h"
#include "engine/platform/platform.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "host/android_sdk_manager.h"
#include "level/spawn/ratio_manager.h"
#include "shell/config/configure.h"
#include "shell/config/tables/sheets.h"
#include "shell/device/device_info.h"
#include "shell/device/performance_test.h"
#include "shell/device/profiler_manager.h"
#include "shell/events/messenger.h"
#include "shell/player/save_manager.h"
#include "shell/resources/sprite_factory.h"
#include "shell/startup/preload.h"
#include "ui_meta/home/user_name_generator.h"

namespace Korvane::Vardelle {
namespace {

/// A display that is narrower than this, in pixels, belongs to a weak device.
constexpr int kSmallDisplayWidth = 1000;
/// So does a benchmark score of this or less.
constexpr float kWeakScore = 49;
constexpr float kSecondsBeforeMap = 1;

void GetDeviceInfos() {
    // A width of 999 is marked low, 1000 is not. A developer run is not judged by its width,
    // though the benchmark may still lower its level.
    if (!IsDeveloperRun() && Display::Width() < kSmallDisplayWidth) {
        DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
    }
}

void CreateManagers() {
    SaveMgr::GetInstance();
    ParticleMgr::GetInstance();
    ProfilerMgr::GetInstance();
    AudioMgr::GetInstance();
    RatioMgr::GetInstance();
    GameFactoryMgr::GetInstance();
}

void Initialize() {
    Deserializer::Deserialize(SerializableSet::Load());
    // The first name makes the generator read its list.
    UserNameGenerator::GenerateRandomFromConfig();
}

}  // namespace

GameDriver::RunState& GameDriver::State() {
    return PerGame<RunState>();
}

// The timer in LeaveSplashSoon comes through here too, so the click also sounds when nobody has
// pressed anything.
void GameDriver::StartGame() {
    AudioManager::Instance().PlaySoundButtonClick();
    LoadScene(Configure::LevelSelect);
}

void GameDriver::OnCreate() {
    KeepAcrossScenes(Object());
}

void GameDriver::OnStart() {
    StartRoutine(GameStartup());
}

Routine GameDriver::GameStartup() {
    GetDeviceInfos();
    CreateManagers();
    Initialize();
    auto benchmark = DevicePerformaceTestRoutine();
    co_await benchmark;
    PreloadResources();
}

Routine GameDriver::DevicePerformaceTestRoutine() {
    const Ref<SceneObject> object = Instantiate(PerformanceTestPrefab);
    const Ref<PerformanceTest> test = object ? object->Get<PerformanceTest>() : nullptr;
    while (test && !test->TestComplete()) co_await NextFrame{};
    // Without a test there is no score to judge or broadcast; the level stays as the width left it
    // and the startup goes on.
    if (!test) co_return;

    // A score of 49 is still weak, 49.5 is not. The level is only ever lowered here, so a good
    // score does not undo the verdict on a narrow display.
    if (test->TestScore() <= kWeakScore) DeviceInfo::SetPerformanceLevel(DevicePerformanceLevel::Low);
    Messenger::Broadcast(MessageEvents::Performance::PerformanceTestScoreUpdate, test->TestScore());
    DestroyImmediate(object);
}

void GameDriver::PreloadResources() {
    if (IsDeveloperRun() && !State().loadResourcesInEditor) {
        State().loadComplete = true;
        return;
    }
    if (State().loadedResources) return LeaveSplashSoon();

    const auto* list = Load<TextAsset>(kResFileList);
    // A missing list is read as an empty one, for which the callback runs at once, so the splash
    // does not wait for ever.
    ReadFileByResFileList(list ? list->text : "", [self = Ref{this}] { self->OnPreloadComplete(); });
}

void GameDriver::OnPreloadComplete() {
    // The exchange sets the flag and tests its old value in one step, so the adverts are asked for
    // once in a run.
    if (std::exchange(State().loadedResources, true)) return;
    State().loadComplete = true;
    AndroidSDKManager::Instance().CallSDK(Pellorin::SDKID::onLoadAds);
    LeaveSplashSoon();
}

void GameDriver::LeaveSplashSoon() {
    After(kSecondsBeforeMap, [] {
        // The player may have pressed the start button meanwhile.
        if (CurrentSceneName() == kSplashScene) StartGame();
    });
    // Sent now and not after the delay, so that the start button is there during the second before
    // the map.
    Messenger::Broadcast(MessageEvents::UI::UISplash_ResourcesLoadComplete);
}

void GameDriver::OnAppFocus(bool /*focused*/) {
    SaveMgr::SaveData();
}

void GameDriver::OnAppPause(bool /*paused*/) {
    SaveMgr::SaveData();
}

void GameDriver::OnAppQuit() {
    SaveMgr::SaveData();
}

}  // namespace Korvane::Vardelle

/*
 * Puts up the overlay, waits 0.8 to 1.5 seconds, has the engine load the scene, then takes the
 * overlay down and runs the callback. Both forms of LoadScene meet in BeginSwitch, and
 * OnSceneLoaded ends the switch. Overlay, subscription and pending routine belong to one switch at
 * a time, so BeginSwitch clears the old ones before it sets new ones.
 */
#include "shell/scenes/loading_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "host/android_sdk_manager.h"
#include "shell/config/paths/prefab_paths.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kShortestWait = 0.8f;
constexpr float kLongestWait = 1.5f;

}  // namespace

LoadingManager& LoadingManager::Instance() {
    return Service<LoadingManager>("LoadingManager");
}

void LoadingManager::LoadScene(std::string_view name) {
    Log::Info("LoadScene(string name): name={0}", name);
    BeginSwitch(name);
}

void LoadingManager::LoadScene(std::string_view name, SceneLoadedCallback onSceneLoadedCallback) {
    currentSceneLoadedCallback = std::move(onSceneLoadedCallback);
    BeginSwitch(name);
}

void LoadingManager::BeginSwitch(std::string_view name) {
    InstantiateCanvasLoading();
    // Removing first keeps a second call during the wait from subscribing twice.
    SceneLoaded().Remove(this);
    SceneLoaded().Add(this, &LoadingManager::OnSceneLoaded);
    StopRoutine(pendingLoad);
    // The routine outlives this call, so it gets its own string; the caller's text may be gone
    // when the wait ends.
    pendingLoad = StartRoutine(LoadSceneDelay(std::string{name}));
}

void LoadingManager::InstantiateCanvasLoading() {
    DestroyCanvasLoading();
    canvasLoadingGO = Instantiate(Configure::UICanvasLoading);
}

void LoadingManager::DestroyCanvasLoading() {
    if (canvasLoadingGO) canvasLoadingGO->Get<UICanvasLoading>()->Close();
}

Routine LoadingManager::LoadSceneDelay(std::string name) {
    const float delayTime = LookRandom().Range(kShortestWait, kLongestWait);
    co_await WaitSeconds{delayTime};
    engine::LoadScene(name);
}

void LoadingManager::OnSceneLoaded(std::string_view /*name*/) {
    // The callback comes last, as it may begin another switch.
    SceneLoaded().Remove(this);
    DestroyCanvasLoading();
    // The member is emptied before the call, so a callback that starts another switch can store a
    // new one without losing it afterwards.
    if (const SceneLoadedCallback callback = std::exchange(currentSceneLoadedCallback, {})) callback();
}

void UICanvasLoading::OnCreate() {
    KeepAcrossScenes(Object());
    AndroidSDKManager::Instance().HideNative();
    AndroidSDKManager::Instance().HideBanner();
}

void UICanvasLoading::Close() {
    DestroyImmediate(Object());
}

}  // namespace Korvane::Vardelle

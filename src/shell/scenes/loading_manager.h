#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Runs once the new scene's objects are created, before any of them starts.
using SceneLoadedCallback = std::function<void()>;

/// Switches scenes behind the loading overlay, after a short wait in game time. A second call during the
/// wait replaces the first.
class LoadingManager final : public Component {
public:
    static LoadingManager& Instance();

    /// A callback that an unfinished switch has left stays.
    void LoadScene(std::string_view name);
    /// The old scene is gone when the callback runs: it must capture nothing of it but `Ref`s.
    void LoadScene(std::string_view name, SceneLoadedCallback onSceneLoadedCallback);

private:
    void BeginSwitch(std::string_view name);
    void InstantiateCanvasLoading();
    void DestroyCanvasLoading();
    Routine LoadSceneDelay(std::string name);
    void OnSceneLoaded(std::string_view name);

    SceneLoadedCallback currentSceneLoadedCallback;
    Ref<SceneObject> canvasLoadingGO;
    Ref<RunningRoutine> pendingLoad;
};

/// The loading overlay. It stays up while the old scene goes, and takes the host's adverts off the screen.
class UICanvasLoading final : public Component {
public:
    void Close();

private:
    void OnCreate() override;
};

}  // namespace Korvane::Vardelle

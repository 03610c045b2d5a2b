#pragma once

#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The scene that every run begins with.
inline constexpr std::string_view kSplashScene = "Splash";

/// Brings the game up from the first scene: judges the device, makes the services, preloads the assets and
/// goes on to the map. It stays for the whole run and saves the settings when the app leaves the screen.
class GameDriver final : public Component {
public:
    /// What outlasts any one driver.
    struct RunState {
        /// The preload has completed, or was skipped.
        bool loadComplete = false;
        bool loadedResources = false;
        /// Without it a developer run stays on the splash.
        bool loadResourcesInEditor = true;
        /// The host's quit question is up.
        bool quitNativeDialogShowing = false;
    };
    static RunState& State();

    /// Goes to the map with no overlay.
    static void StartGame();

    /// The path of the benchmark's template.
    static constexpr std::string_view PerformanceTestPrefab = "PerformanceTestCamera";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    Routine GameStartup();
    Routine DevicePerformaceTestRoutine();
    void PreloadResources();
    void OnPreloadComplete();
    void LeaveSplashSoon();
};

}  // namespace Korvane::Vardelle

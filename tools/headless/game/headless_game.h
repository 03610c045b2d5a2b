#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "headless/game/recording_host.h"
#include "headless/headless_runtime.h"
#include "headless/recording_mixer.h"
#include "shell/config/global_data.h"
#include "shell/player/game_data_manager.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// How far a headless game has come when it is handed over. Each goes through the real first scene.
enum class StartAt {
    /// The splash's first frame; stepping on runs the benchmark and the preload.
    Splash,
    /// The services and the player's data are up, nothing is preloaded, and the scene is `kStageScene`.
    /// This is the quick one.
    Services,
    /// The whole start-up has run and the map scene has started.
    Map,
};

/// A scene of headless games only: a camera and an empty "CanvasUI2" for panels.
inline constexpr std::string_view kStageScene = "Stage";

struct GameOptions {
    StartAt start = StartAt::Services;
    /// Changes a new player's record before the game first reads it.
    std::function<void(GameData&)> player;
    /// In place of the published flags.
    std::optional<GlobalData> flags;
    HeadlessOptions engine;
};

/// The outside world of a headless game. It is a base class so that it outlasts the game.
struct RecordedWorld {
    RecordingHost host;
    RecordingMixer mixer;
};

/// The whole game with no window, for the tests and the playtester.
class HeadlessGame : public RecordedWorld, public HeadlessRuntime {
public:
    explicit HeadlessGame(GameOptions options = {});

    static GameDataManager& Player() { return GameDataManager::Instance(); }

    /// Quits, calls `meanwhile`, and starts again on the same save and clocks with a fresh host and mixer.
    void Restart(const std::function<void()>& meanwhile = {});

    /// Delivers one of the `HostMessages`, which takes a frame.
    void HostSends(std::string method, std::string text = {});

    /// The app spends that long in the background, as it does during a video.
    void LeaveFor(std::chrono::duration<double> time);

    /// Steps until that scene has started. Throws when it has not within `seconds`.
    void RunUntilScene(std::string_view name, double seconds = 10);

private:
    void Boot();

    StartAt start;
    std::optional<GlobalData> flags;
};

}  // namespace Korvane::Vardelle

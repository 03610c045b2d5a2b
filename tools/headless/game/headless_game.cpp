/*
 * Builds a game without a window and brings it to the starting point that the options ask for. The
 * constructor hands the runtime a mixer and a catalog, stores an optional player's record, and
 * ends in `Boot`, which attaches the host and goes through the splash scene. `Restart` uses the
 * same `Boot`, so a relaunched game arrives where the first one did.
 */
#include "headless/game/headless_game.h"

#include <stdexcept>

#include "content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "shell/config/configure.h"
#include "shell/device/game_camera.h"
#include "shell/player/io_helper.h"
#include "shell/startup/game_driver.h"

namespace Korvane::Vardelle {
namespace {

constexpr double kLongestStartUp = 60;

// A mixer given in the options wins. The recorder's address may be taken here because
// `RecordedWorld` is the earlier base and is built before the runtime.
HeadlessOptions WithMixer(HeadlessOptions options, Mixer& recorder) {
    if (!options.mixer) options.mixer = &recorder;
    return options;
}

Catalog CatalogWithStage() {
    Catalog catalog = MakeCatalog();
    catalog.AddScene(kStageScene, [](Scene& scene) {
        SceneObject& camera = scene.Add("Main Camera");
        camera.Add<Camera>();
        camera.Add<GameCamera>();
        scene.Add("CanvasUI2").Add<Canvas>();
    });
    return catalog;
}

}  // namespace

HeadlessGame::HeadlessGame(GameOptions options)
    : HeadlessRuntime(WithMixer(options.engine, mixer), CatalogWithStage()),
      start(options.start),
      flags(options.flags) {
    if (options.player) {
        GameData data = NewGameData();
        options.player(data);
        IOHelper::SetData(GameDataManager::SaveFile(), data);
    }
    Boot();
}

void HeadlessGame::Boot() {
    AttachHost(host);
    if (flags) {
        // The first scene's own holder gives way to one that is already there.
        Instantiate("GameDataManager",
                    [this](SceneObject& root) { root.Add<GameDataManager>().UseFlags(*flags); });
    }
    LoadScene(kSplashScene);
    Step();

    if (start == StartAt::Map) RunUntilScene(Configure::LevelSelect, kLongestStartUp);
    if (start == StartAt::Services) {
        // The driver's start-up routines are stopped before the stage replaces their scene, so
        // they do not carry the game on to the map.
        FindComponent<GameDriver>()->StopAllRoutines();
        LoadScene(kStageScene);
        Step();
    }
}

void HeadlessGame::Restart(const std::function<void()>& meanwhile) {
    Relaunch(meanwhile);
    host.Forget();
    // Assigned in place, so a pointer to this mixer that the options hold stays valid.
    mixer = {};
    Boot();
}

void HeadlessGame::HostSends(std::string method, std::string text) {
    Engine().PostHostMessage(HostMessages::kReceiver, std::move(method), std::move(text));
    Step();
}

void HeadlessGame::LeaveFor(std::chrono::duration<double> time) {
    Engine().SetPaused(true);
    // The clocks jump while the engine is paused, so the absence passes without a frame being
    // stepped.
    Clocks().Advance(time.count());
    Engine().SetPaused(false);
}

void HeadlessGame::RunUntilScene(std::string_view name, double seconds) {
    if (!RunUntil([name] { return CurrentSceneName() == name; }, seconds)) {
        throw std::runtime_error(
            fmt::format("the scene is still \"{}\" and not \"{}\"", CurrentSceneName(), name));
    }
}

}  // namespace Korvane::Vardelle

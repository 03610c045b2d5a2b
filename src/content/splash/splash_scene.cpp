// The first scene: what stays for the whole run, and the picture that the player sees meanwhile.

#include "content/content.h"
#include "engine/scene/scene.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/device/performance_test.h"
#include "shell/player/game_data_manager.h"
#include "shell/scenes/loading_manager.h"
#include "shell/startup/game_driver.h"

namespace Korvane::Vardelle {
namespace {

void BuildSplashScene(Scene& scene) {
    scene.Add("GameDriver").Add<GameDriver>();
    scene.Add("GameDataManager").Add<GameDataManager>().usePublishGlobalData = true;
    scene.Add("EliminateParameters").Add<EliminateParameters>();
}

}  // namespace

void AddSplash(Catalog& catalog) {
    catalog.AddScene(kSplashScene, BuildSplashScene);
    catalog.AddTemplate(GameDriver::PerformanceTestPrefab,
                        [](SceneObject& root) { root.Add<PerformanceTest>(); });
    catalog.AddTemplate(LoadingManager::kOverlayPath, [](SceneObject& root) { root.Add<UICanvasLoading>(); });
}

}  // namespace Korvane::Vardelle

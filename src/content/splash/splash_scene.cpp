// The first scene: what stays for the whole run, and the panel that the player sees meanwhile.

#include "content/content.h"
#include "content/scenery/creatures.h"
#include "content/scenery/places.h"
#include "content/splash/splash.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/config/tables/data_prefab.h"
#include "shell/dev/ui_cheat.h"
#include "shell/device/game_camera.h"
#include "shell/device/performance_test.h"
#include "shell/player/game_data_manager.h"
#include "shell/resources/res_mgr.h"
#include "shell/startup/game_driver.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

/// Has the place on which the home page opens decoded while the splash shows. The home page itself sees to
/// the places after it.
class HomePlaceAhead final : public Component {
    void OnStart() override {
        const int current = Progress::CurrentEpisode();
        // Progress can point past the last episode; it then falls back to the first, so the index
        // stays below `kEpisodeCount` for the lookups that follow.
        const int episode = current < kEpisodeCount ? current : 0;
        // Two sprites make up the place: its backdrop and the creature that lives there.
        for (const std::string& path :
             {EpisodeBackdrops().at(episode)->Path(), EpisodeCreature(episode)->spritePath}) {
            // Nothing here keeps or checks a result; the call is made only for its effect on later
            // use of the same path.
            ResMgr::GetInstance().LoadAsset(path, nullptr, AssetType::Sprite, false);
        }
    }
};

// Builds one entry per episode from three sources that share a zero-based index.
// `levelMapOpenList` therefore needs an entry for each episode, in the same order as the pictures
// and creatures.
std::vector<DataPrefab::EpisodeData> Episodes() {
    std::vector<DataPrefab::EpisodeData> episodes;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        // The ID counts from one while the lookups count from zero: index 0 becomes ID 1.
        episodes.push_back({.ID = episode + 1,
                            .UnlockLevel = DataMapConst::levelMapOpenList.at(episode),
                            .FramePicture = EpisodePicture(episode)->Path(),
                            .FishAnimPrefab = EpisodeCreature(episode)->Path()});
    }
    return episodes;
}

void BuildSplashScene(Scene& scene) {
    scene.Add("GameDriver").Add<GameDriver>();
    scene.Add("GameDataManager").Add<GameDataManager>().usePublishGlobalData = true;
    scene.Add("EliminateParameters").Add<EliminateParameters>();
    // The table is filled while the scene is being built, so it is complete before the panel is
    // added below.
    scene.Add("DataPrefab").Add<DataPrefab>().episodeDatas = Episodes();
    scene.Add("HomePlaceAhead").Add<HomePlaceAhead>();

    SceneObject& camera = scene.Add("Main Camera");
    camera.Add<Camera>();
    camera.Add<GameCamera>();
    BuildSplashPanel(scene.Add("UISplash"));
    // Outside a developer run the scene gets no "ShowStats" object at all, rather than a hidden
    // one.
    if (IsDeveloperRun()) BuildFrameRateLabel(scene.Add("ShowStats"));
}

}  // namespace

// Hands over builder functions under keys declared by the shell, so a key must be changed there
// and not here. Each template builder fills the root that it is given.
void AddSplash(Catalog& catalog) {
    catalog.AddScene(kSplashScene, BuildSplashScene);
    catalog.AddTemplate(GameDriver::PerformanceTestPrefab,
                        [](SceneObject& root) { root.Add<PerformanceTest>(); });
    catalog.AddTemplate(Configure::UICanvasLoading, BuildLoadingOverlay);
    catalog.AddTemplate(UICheat::kTemplatePath, BuildCheatOverlay);
}

}  // namespace Korvane::Vardelle

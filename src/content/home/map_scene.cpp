// The map scene, on which the home page and all that it leads to are opened.

#include "content/content.h"
#include "content/home/home.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "fx/decor/water_wave_effect.h"
#include "shell/config/configure.h"
#include "shell/device/game_camera.h"
#include "shell/panels/ui_manager.h"
#include "ui_meta/map/level_select_scene_controller.h"

namespace Korvane::Vardelle {
namespace {

/// One ring runs over the screen as the player dives in.
void AddArrivalRipple(SceneObject& camera) {
    auto& ripple = camera.Add<WaterWaveEffect>();
    ripple.waveStartTime = Time::Now();
    ripple.waveSpeed = 0.9f;
    ripple.totalFactor = 2;
}

void BuildMapScene(Scene& scene) {
    SceneObject& camera = scene.Add("Main Camera");
    camera.Add<Camera>().background = Kit::Palette::kNavy;
    camera.Add<GameCamera>();
    AddArrivalRipple(camera);
    Kit::MakeCanvas(scene.Add("CanvasUI2"), 0);
    scene.Add("LevelSelectSceneController").Add<LevelSelectSceneController>();

    // What the star flow opens at its end waits until a new episode has been admired.
    UIManager::Instance().panelInfos = {
        {.type = UIType::LevelInfo, .pauseList = {UIType::UIPanelEpisodeUnlock}},
        {.type = UIType::DailyReward, .pauseList = {UIType::UIPanelEpisodeUnlock}}};
}

}  // namespace

void AddHome(Catalog& catalog) {
    catalog.AddScene(Configure::LevelSelect, BuildMapScene);
    catalog.AddTemplate(GetUIPath(UIType::GameMainPage), BuildHomePage);
    catalog.AddTemplate(Configure::FlyingLife, [](SceneObject& root) {
        root.Add<SpriteRenderer>("UI/heart");
        root.SetLocalScale(1.4f);
    });
    AddChapterPages(catalog);
    AddHomeDialogs(catalog);
    AddScrollingMap(catalog);
}

}  // namespace Korvane::Vardelle

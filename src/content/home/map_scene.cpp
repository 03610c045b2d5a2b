// The map scene, on which the home page and all that it leads to are opened.

#include "content/content.h"
#include "content/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/config/configure.h"
#include "shell/device/game_camera.h"

namespace Korvane::Vardelle {
namespace {

void BuildMapScene(Scene& scene) {
    SceneObject& camera = scene.Add("Main Camera");
    camera.Add<Camera>().background = Kit::Palette::kNavy;
    camera.Add<GameCamera>();
    Kit::MakeCanvas(scene.Add("CanvasUI2"), 0);
}

}  // namespace

void AddHome(Catalog& catalog) {
    catalog.AddScene(Configure::LevelSelect, BuildMapScene);
}

}  // namespace Korvane::Vardelle

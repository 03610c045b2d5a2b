/*
 * Keeps the set of enabled cameras for each game and converts between window pixels and world
 * points, both ways through the same view rectangle.
 */
#include "engine/render/camera.h"

#include <set>

#include "engine/core/per_game.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct RunningCameras {
    std::set<Ref<Camera>> byAge;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = PerGame<RunningCameras>().byAge;
    return cameras.empty() ? nullptr : *cameras.begin();
}

void Camera::OnEnable() {
    PerGame<RunningCameras>().byAge.insert(this);
}

void Camera::OnDisable() {
    PerGame<RunningCameras>().byAge.erase(this);
}

Rect Camera::View() const {
    const Vec2 pixels = Display::Size();
    // The height is fixed and the width follows the window: at size 5, a window of 480 by 800
    // shows 6 by 10 units.
    return Rect::Around(Vec2{Object().Position()}, Vec2{pixels.x / pixels.y, 1} * (2 * orthographicSize));
}

Vec3 Camera::ScreenToWorld(Vec2 pixels) const {
    const Rect view = View();
    // The window's middle pixel gives the camera's own position.
    return {view.min + pixels / Vec2{Display::Size()} * view.Size(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Rect view = View();
    return (Vec2{world} - view.min) / view.Size() * Vec2{Display::Size()};
}

}  // namespace engine

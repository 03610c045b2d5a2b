#include "shell/device/game_camera.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"

namespace Korvane::Vardelle {
namespace {

/// The shape that the game is designed for.
constexpr float targetAspect = 0.6f;

// Between these two shapes the view grows to its largest.
constexpr float kNarrowAspect = 0.596f;
constexpr float kWideAspect = 0.876f;
constexpr float kLargestSize = 12.1f;

}  // namespace

float GameCamera::SizeFor(float aspect) const {
    const float targetWidth = 2 * targetSize * targetAspect;
    if (aspect <= targetAspect) return targetWidth / aspect / 2;
    return Lerp(targetSize, kLargestSize, Clamp01((aspect - kNarrowAspect) / (kWideAspect - kNarrowAspect)));
}

void GameCamera::UpdateOrtho() {
    fittedTo = Display::Size();
    const Vec2 screen{fittedTo};
    Object().Get<Camera>()->orthographicSize = SizeFor(screen.x / screen.y);
    Canvas::FitAll();
}

void GameCamera::Update() {
    if (Display::Size() != fittedTo) UpdateOrtho();
}

}  // namespace Korvane::Vardelle

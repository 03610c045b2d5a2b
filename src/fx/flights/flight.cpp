/*
 * Helpers for flights between board and bars: drawing order, distance, course and timing.
 * `OverTime` supplies the part of the time that has passed, the value that `BowedLine::At` takes.
 */
#include "fx/flights/flight.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/render/renderers/renderer.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

float QuarterCosine(float part) {
    return std::cos(part * std::numbers::pi_v<float> / 2);
}

}  // namespace

void DrawOverBars(SceneObject& object, int order) {
    Util::SetLayerRecursively(object, RenderLayer::UI);
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>(true)) {
        renderer->sortingLayer = SortingLayer::UI;
        renderer->sortingOrder = order;
    }
}

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::distance(Vec2{from}, Vec2{to});
}

Vec3 BowedLine::At(float part) const {
    const float progress = 1 - QuarterCosine(part);
    // The bow is zero at both ends. Halfway in time, progress is about 0.29 and the bow 0.19 of
    // `bend`.
    const float bow = (QuarterCosine(progress) - (1 - progress)) * bend;
    return Lerp(from, to, progress) + Vec3{bow, bow, 0};
}

Routine OverTime(float seconds, std::function<void(float)> show) {
    // With no time to take, `show` is not called at all, not even with 1.
    for (float elapsed = 0; seconds > 0 && elapsed <= seconds;) {
        elapsed += Time::Delta();
        // The last frame usually overshoots: one second in frames of 0.4 shows 0.4, 0.8 and 1.
        show(Clamp01(elapsed / seconds));
        co_await NextFrame{};
    }
}

}  // namespace Korvane::Vardelle

#include "fx/beams/rainbow_line.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/renderers/line_renderer.h"

namespace Korvane::Vardelle {
namespace {

enum Point { kHead, kFollower, kTail, kPointCount };

constexpr float kArriveDistance = 0.3f;
/// Once it has arrived its picture runs back to the rainbow, as if drinking the piece.
constexpr float kArrivedScrollSpeed = -32;

}  // namespace

void RainbowLine::OnComplete(std::function<void()> completeAction) {
    onComplete.push_back(std::move(completeAction));
}

void RainbowLine::StartMove(float startDelay) {
    delay = startDelay;
    moving = true;
    lineRenderer = Object().Get<LineRenderer>();
    lineRenderer->points.assign(kPointCount, startPos);
}

void RainbowLine::FixedUpdate() {
    if (!moving) return;
    if (delay > 0) {
        delay -= Time::kFixedStep;
        return;
    }

    std::vector<Vec3>& points = lineRenderer->points;
    const Vec3 head = points[kHead];
    if (glm::distance(head, endPos) <= kArriveDistance) return Arrive();

    // A full step is longer than the window of arrival, so the last one must stop at the end.
    speedMultipler -= speedSlowdown * Time::kFixedStep;
    points[kHead] = MoveTowards(head, endPos, speedMultipler * Time::kFixedStep);
    if (glm::distance(points[kHead], points[kFollower]) > topDistance) {
        points[kFollower] += points[kHead] - head;
    }
}

void RainbowLine::Arrive() {
    moving = false;
    if (onComplete.empty()) return;
    lineRenderer->GetMaterial().SetFloat("_Speed", kArrivedScrollSpeed);
    for (const auto& action : std::exchange(onComplete, {})) action();
}

}  // namespace Korvane::Vardelle

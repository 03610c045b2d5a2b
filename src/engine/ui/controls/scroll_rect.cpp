/*
 * Moves a content rectangle behind a viewport by dragging, wheel, scrollbars and gliding. Measure
 * gives the content's position and the range it may take, and the movers pass their result to
 * MoveContent. During a drag LateUpdate measures the speed; after it, Glide uses that speed to
 * coast or to spring back from past an end. Announce then passes a changed placement to the
 * scrollbars and listeners.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// The share of its speed that a glide has left after one second.
constexpr float kGlideDecay = 0.135f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRubberStiffness = 0.55f;
/// How quickly the measured speed follows the dragging pointer, per second.
constexpr float kSpeedResponse = 20;
// Below these, in layout pixels, the content is at rest.
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.05f;

/// How far the content follows a pull past its end: less and less, and never a whole view.
float RubberBand(float pull, float viewSize) {
    return pull * kRubberStiffness * viewSize /
           (std::abs(pull) * kRubberStiffness + std::max(viewSize, 1.0f));
}

}  // namespace

void ScrollRect::OnCreate() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Add(this, &ScrollRect::SetVerticalNormalizedPosition);
    }
}

// A drag cut short by disabling must not go on when the object is enabled again; OnDrag ignores
// events until a new one begins.
void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
}

ScrollRect::Placement ScrollRect::Measure() const {
    const Rect view = viewport->LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    // At the lowest position the upper edges of content and view meet, at the highest the lower
    // ones. Content from -300 to 0 in a view from -100 to 100 may stand from 100 to 200. Content
    // smaller than the view has no travel, and its pivot decides where the spare room goes.
    const Vec2 lowest = view.max - own.max - spare * (1.0f - content->Pivot());
    return {content->Object().LocalPosition(), {lowest, lowest + glm::max(own.Size() - view.Size(), 0.0f)}};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const auto [position, range] = Measure();
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        const float scrolled = range.max[axis] - position[axis];
        const float travel = range.Size()[axis];
        // 0 is the highest position and 1 the lowest: 125 in a range from 100 to 200 gives 0.75.
        // Past an end the result leaves 0 to 1. Without travel a division would be by zero, so it
        // is 1 below the resting place and 0 otherwise.
        normalized[axis] = travel > 0 ? scrolled / travel : static_cast<float>(scrolled > 0);
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // Waiting layout comes first, because the range depends on the content's size.
    LayoutGroup::ArrangePending();
    auto [position, range] = Measure();
    position[axis] = Lerp(range.max[axis], range.min[axis], value);
    // Otherwise a glide under way would carry the content off the position just set.
    velocity[axis] = 0;
    MoveContent(position);
}

// An axis that does not scroll keeps its old coordinate, whatever the caller worked out for it.
void ScrollRect::MoveContent(Vec2 position) {
    const Vec3 old = content->Object().LocalPosition();
    content->Object().SetLocalPosition(
        {horizontal ? position.x : old.x, vertical ? position.y : old.y, old.z});
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    StopMovement();
    // Keeps the grabbed point under the pointer: content at 120 and pointer at 50 give a grip of
    // 70, so a pointer at 80 puts the content at 150.
    grip = Measure().position - event.PositionIn(viewport->Object());
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    Placement wanted{event.PositionIn(viewport->Object()) + grip, Measure().range};
    // The part past the end is taken off and given back weakened, so the content slows there
    // instead of stopping dead.
    const Vec2 pull = wanted.Overshoot();
    wanted.position -= pull;
    for (int axis = 0; axis < 2; ++axis) {
        wanted.position[axis] += RubberBand(pull[axis], viewport->Size()[axis]);
    }
    MoveContent(wanted.position);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (dragging) return;
    const auto [position, range] = Measure();
    StopMovement();
    // The wheel stops at the ends, with no rubber band and no glide.
    MoveContent(glm::clamp(position - event.wheel * wheelStep, range.min, range.max));
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A frame without duration is skipped, as the speed below is divided by it.
    if (!content || !viewport || seconds <= 0) return;

    const Placement placement = Measure();
    if (!dragging) {
        Glide(placement, seconds);
    } else if (inertia && announced) {
        const Vec2 speed = (placement.position - announced->position) / seconds;
        // Blends over frames, so one jerky frame does not set the glide. At 0.02 seconds the
        // weight is 0.4, and a pointer held still takes a speed of 1000 to 600, then 360.
        velocity = Lerp(velocity, speed, Clamp01(seconds * kSpeedResponse));
    }
    Announce();
}

void ScrollRect::Glide(Placement placement, float seconds) {
    const Vec2 overshoot = placement.Overshoot();
    if (overshoot == Vec2{} && velocity == Vec2{}) return;

    for (int axis = 0; axis < 2; ++axis) {
        float& position = placement.position[axis];
        float& speed = velocity[axis];
        if (overshoot[axis] == 0) {
            // The power makes the decay independent of the frame rate: 1000 falls to about 367
            // after half a second, in however many frames.
            speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(kGlideDecay, seconds) : 0;
            position += speed * seconds;
            continue;
        }

        const float end = std::clamp(position, placement.range.min[axis], placement.range.max[axis]);
        // The glide's speed enters the spring and is updated by it, so content that runs past an
        // end turns back smoothly.
        position = SmoothDamp(position, end, speed, kSpringSeconds, seconds);
        // The spring only draws nearer and nearer to the end; this closes the last bit and lets
        // the content rest.
        if (std::abs(position - end) >= kRestDistance) continue;
        position = end;
        speed = 0;
    }
    MoveContent(placement.position);
}

void ScrollRect::Announce() {
    const Placement placement = Measure();
    // Stored on every call, also because LateUpdate measures the dragging speed from the last
    // announced position.
    if (std::exchange(announced, placement) == placement) return;

    const Vec2 normalized = NormalizedPosition();
    const Vec2 visibleShare = viewport->Size() / glm::max(content->Size(), 1.0f);
    if (horizontalScrollbar) horizontalScrollbar->Show(normalized.x, visibleShare.x);
    if (verticalScrollbar) verticalScrollbar->Show(normalized.y, visibleShare.y);
    onValueChanged(normalized);
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scrollbar;

/// Moves `content` about inside `viewport` by drag, fling and wheel. It hears the pointer through the
/// graphics on its object and below, so give the viewport an image (a clear one will do) and a `RectClip`.
/// The content can be pulled past its ends, from where it springs back. Content that is smaller than the
/// viewport rests at the side where its pivot is.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    /// 0 at the left or bottom end and 1 at the right or top; beyond these while pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    void StopMovement() { velocity = {}; }

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnScroll(const PointerEvent& event) override;

    Ref<RectTransform> viewport;
    /// A child of the viewport.
    Ref<RectTransform> content;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    bool horizontal = true;
    bool vertical = true;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// Layout pixels for each notch of the wheel.
    float wheelStep = 60;

    /// Raised with the normalized position in each frame in which the content has moved or changed size.
    Event<Vec2> onValueChanged;

private:
    /// The content's local position with the range in which it leaves no gap.
    struct Placement {
        Vec2 position;
        Rect range;

        Vec2 Overshoot() const { return position - glm::clamp(position, range.min, range.max); }
        bool operator==(const Placement&) const = default;
    };

    Placement Measure() const;
    /// Moves the content along the axes that scroll.
    void MoveContent(Vec2 position);
    void SetNormalizedPosition(int axis, float value);
    void Glide(Placement placement, float seconds);
    void Announce();

    Vec2 velocity;
    bool dragging = false;
    /// From the pointer to the content, in the viewport's space.
    Vec2 grip;
    std::optional<Placement> announced;
};

}  // namespace engine

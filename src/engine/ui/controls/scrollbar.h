#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class RectTransform;

/// Shows and sets how far a `ScrollRect` has scrolled: 0 is left or bottom, 1 right or top. One with no
/// handle, or on an inactive object, still carries the value.
class Scrollbar final : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamped.
    void SetValue(float newValue);
    /// Follows the view without raising `onValueChanged`. `visibleShare` is the part of the content in view.
    void Show(float newValue, float visibleShare);

    void OnCreate() override { PlaceHandle(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    bool vertical = false;
    /// Optional: it is stretched over its share of its parent, and hidden while all the content is in view.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

private:
    void PlaceHandle();
    /// Where the pointer is along the track, from 0 to 1.
    float AlongTrack(const PointerEvent& event) const;

    float value = 0;
    float handleShare = 1;
    /// From the handle's start to where it was taken, as a share of the track.
    float grip = 0;
};

}  // namespace engine

/*
 * Maps a value from 0 to 1 to a handle stretched along its parent, and maps the pointer back to a
 * value. Dragging goes through `SetValue`, which raises the event; `Show` places the handle
 * silently.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kLeastHandleShare = 0.1f;

}  // namespace

void Scrollbar::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    // The new value is stored first, so a listener that sets the same value again ends here.
    if (std::exchange(value, newValue) == newValue) return;
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::Show(float newValue, float visibleShare) {
    value = Clamp01(newValue);
    handleShare = std::clamp(visibleShare, kLeastHandleShare, 1.0f);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (!handle) return;
    // At value 0.5 and share 0.2 the handle covers 0.4 to 0.6, so a press at 0.45 gives a grip of
    // 0.05. A press outside it takes the handle by its middle and jumps there.
    grip = AlongTrack(event) - value * (1 - handleShare);
    if (grip >= 0 && grip <= handleShare) return;
    grip = handleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A share of 1 leaves no travel, and the division would be by zero.
    if (Interactable() && handle && handleShare < 1) SetValue((AlongTrack(event) - grip) / (1 - handleShare));
}

float Scrollbar::AlongTrack(const PointerEvent& event) const {
    SceneObject& track = *handle->Object().Parent();
    const Rect rect = RectTransform::Of(track).LocalRect();
    return ((event.PositionIn(track) - rect.min) / glm::max(rect.Size(), 1.0f))[vertical];
}

void Scrollbar::PlaceHandle() {
    if (!handle) return;
    Vec2 from = Anchor::kBottomLeft;
    Vec2 to = Anchor::kTopRight;
    from[vertical] = value * (1 - handleShare);
    to[vertical] = from[vertical] + handleShare;
    handle->Stretch(from, to);
    handle->Object().SetActive(handleShare < 1);
}

}  // namespace engine

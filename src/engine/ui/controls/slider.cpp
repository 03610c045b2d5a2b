/*
 * Turns the pointer's place across the track into a value, and shows that value through the fill
 * and the handle. Pointer and code both go through `SetValue`, so an unchanged value raises
 * nothing.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable()) return;
    // The handle travels across its parent, so the pointer is measured there; without a handle the
    // slider's own rectangle serves.
    SceneObject& track = handle ? *handle->Object().Parent() : Object();
    const Rect rect = RectTransform::Of(track).LocalRect();
    if (rect.Size().x > 0) SetValue((event.PositionIn(track).x - rect.min.x) / rect.Size().x);
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = value;
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

}  // namespace engine

#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Image;
class RectTransform;

/// A value from 0 to 1, shown from left to right. As a progress bar, make it not interactable and let its
/// graphics not take the pointer.
class Slider final : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamped.
    void SetValue(float newValue);

    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    /// Optional: its fill amount is the value.
    Ref<Image> fill;
    /// Optional: it travels across its parent's width.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

private:
    void ShowValue();

    float value = 0;
};

}  // namespace engine

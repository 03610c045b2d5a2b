#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    bool IsOn() const { return on; }
    void SetIsOn(bool value);

    void OnCreate() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override;

    /// Optional: active only while the toggle is on.
    Ref<SceneObject> checkmark;
    /// Raised by every change, the player's or the game's.
    Event<bool> onValueChanged;

private:
    void ShowState();

    bool on = false;
};

}  // namespace engine

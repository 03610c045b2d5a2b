#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class Graphic;

/// The base of what the player operates. It hears the pointer through the graphics on its object and below.
class Control : public Component, public PressHandler {
public:
    /// A control that is not interactable still swallows presses, and does nothing with them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    void OnEnable() override { ShowInteractable(); }

    /// Optional: greyed while the control is not interactable.
    Ref<Graphic> face;

private:
    void ShowInteractable();

    bool interactable = true;
};

}  // namespace engine

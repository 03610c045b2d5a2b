/*
 * Stores whether a control is interactable and mirrors it in the optional face's greying.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/graphic.h"

namespace engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowInteractable();
}

void Control::ShowInteractable() {
    if (face) face->greyed = !interactable;
}

}  // namespace engine

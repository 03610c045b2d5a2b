/*
 * Keeps a flag and shows it before raising the event, so listeners find the checkmark already up
 * to date.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (std::exchange(on, value) == value) return;
    ShowState();
    onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetIsOn(!on);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(on);
}

}  // namespace engine

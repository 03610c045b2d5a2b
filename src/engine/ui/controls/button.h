/*
 * Raises `onClick` for a pointer click, but only while the control is interactable.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Button final : public Control {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (Interactable()) onClick();
    }

    Event<> onClick;
};

}  // namespace engine

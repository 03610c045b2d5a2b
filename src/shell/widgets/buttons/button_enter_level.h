#pragma once

#include "engine/core/log.h"
#include "engine/ui/pointer/pointer_event.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Swallows the drags that begin on its object, so that a press which slips does not turn the page.
class ButtonEnterLevel final : public Component, public PressHandler, public DragHandler {
    void OnPointerDown(const PointerEvent&) override { Log::Info("Point Down"); }
};

}  // namespace Korvane::Vardelle

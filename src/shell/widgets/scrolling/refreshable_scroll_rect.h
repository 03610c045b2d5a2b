#pragma once

#include "engine/ui/controls/scroll_rect.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// A scroll view that tells when a drag ends at one of its ends.
class RefreshableScrollRect : public ScrollRect {
public:
    void OnEndDrag(const PointerEvent& event) override;

    /// Raised with the axis (0 vertical, 1 horizontal) and the end (1 bottom or left, 0 top or right).
    Event<int, int> onRefresh;
};

}  // namespace Korvane::Vardelle

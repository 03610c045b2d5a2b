/*
 * Lets the base view finish the drag, then checks each axis that scrolls and reports a normalized
 * position at or beyond 0 or 1.
 */
#include "shell/widgets/scrolling/refreshable_scroll_rect.h"

namespace Korvane::Vardelle {

void RefreshableScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);

    const auto reportEnd = [this](int axis, float position) {
        if (position <= 0 || position >= 1) onRefresh(axis, position <= 0 ? 1 : 0);
    };
    const Vec2 position = NormalizedPosition();
    if (vertical) reportEnd(0, position.y);
    if (horizontal) reportEnd(1, position.x);
}

}  // namespace Korvane::Vardelle

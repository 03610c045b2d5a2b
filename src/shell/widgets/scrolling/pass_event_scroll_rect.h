#pragma once

#include "shell/widgets/scrolling/refreshable_scroll_rect.h"

namespace Korvane::Vardelle {

/// A scroll view that hands what runs across its own axis to all its ancestors: a list inside a pager.
class PassEventScrollRect final : public RefreshableScrollRect {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    /// False when the movement runs mainly along an axis that this view scrolls.
    bool CanPassEvent(Vec2 movement) const;

    bool mIsScrollThis = false;
};

}  // namespace Korvane::Vardelle

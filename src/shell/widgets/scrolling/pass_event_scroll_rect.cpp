/*
 * Splits drags and wheel turns between this view and its ancestors by the direction of the
 * movement. The choice is made once, when a drag begins, and is kept in a flag until the drag
 * ends, so that every notice of one gesture goes to the same side. A wheel turn is judged on its
 * own, except that it stays here while this view is being dragged.
 */
#include "shell/widgets/scrolling/pass_event_scroll_rect.h"

#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

template <class Handler>
void PassUp(const SceneObject& from, void (Handler::*notice)(const PointerEvent&),
            const PointerEvent& event) {
    for (const Ref<SceneObject>& ancestor : TransformExtension::GetParents(from)) {
        SendPointerEvent(ancestor, notice, event);
    }
}

}  // namespace

bool PassEventScrollRect::CanPassEvent(Vec2 movement) const {
    const Vec2 length = glm::abs(movement);
    // A tie is kept here: a vertical list keeps a movement of (5, 5) and passes on (6, 5). With
    // both axes on, nothing is passed.
    return !(horizontal && length.x >= length.y) && !(vertical && length.x <= length.y);
}

void PassEventScrollRect::OnPotentialDrag(const PointerEvent& event) {
    // Whose drag it will be is not known yet, so the press stops this view as well as those around it.
    RefreshableScrollRect::OnPotentialDrag(event);
    PassUp(Object(), &DragHandler::OnPotentialDrag, event);
}

void PassEventScrollRect::OnBeginDrag(const PointerEvent& event) {
    mIsScrollThis = !CanPassEvent(event.delta);
    if (mIsScrollThis) return RefreshableScrollRect::OnBeginDrag(event);
    PassUp(Object(), &DragHandler::OnBeginDrag, event);
}

void PassEventScrollRect::OnDrag(const PointerEvent& event) {
    if (mIsScrollThis) return RefreshableScrollRect::OnDrag(event);
    PassUp(Object(), &DragHandler::OnDrag, event);
}

void PassEventScrollRect::OnEndDrag(const PointerEvent& event) {
    // Reading and clearing the flag in one step lets the next wheel turn be judged by its
    // direction again.
    if (std::exchange(mIsScrollThis, false)) return RefreshableScrollRect::OnEndDrag(event);
    PassUp(Object(), &DragHandler::OnEndDrag, event);
}

void PassEventScrollRect::OnScroll(const PointerEvent& event) {
    if (mIsScrollThis || !CanPassEvent(event.wheel)) return RefreshableScrollRect::OnScroll(event);
    PassUp(Object(), &WheelHandler::OnScroll, event);
}

}  // namespace Korvane::Vardelle

#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What the pointer did. Positions are screen pixels from the bottom-left corner.
struct PointerEvent {
    Vec2 position;
    /// The movement in this frame; for `OnBeginDrag`, since the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel; up and right are positive.
    Vec2 wheel;

    /// Where the pointer is in the object's own space.
    Vec2 PositionIn(const SceneObject& object) const;
};

// A component takes pointer events by also deriving from one of these. An event starts at the topmost
// graphic under the pointer and climbs to the nearest object that has a handler of its kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, unless there was an exit.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// At most once in a press: the pointer is off the object, or another object has taken a drag. In the
    /// second case the release follows at once.
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// At the press, which may or may not become a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// The held pointer has moved further than a finger wobbles.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnScroll(const PointerEvent&) = 0;
};

/// Calls `notice` on the object's running handlers, if it is still there. An exception in one is a fault.
template <class Handler>
void SendPointerEvent(Ref<SceneObject> target, void (Handler::*notice)(const PointerEvent&),
                      const PointerEvent& event) {
    for (std::size_t index = 0; target && index < target->Components().size(); ++index) {
        Component* component = target->Components()[index].get();
        Handler* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Guarded("pointer event", [&] { (handler->*notice)(event); });
    }
}

}  // namespace engine

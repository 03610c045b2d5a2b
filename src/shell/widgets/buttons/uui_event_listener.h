#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Turns its object's pointer events into plain callbacks. It takes the drags that begin on the object, so
/// a scroll view around it does not get them.
class UUIEventListener final : public Component, public PressHandler, public DragHandler {
public:
    using Callbacks = Event<SceneObject&, const PointerEvent&>;

    /// The object's relay, added if it has none.
    static UUIEventListener& Get(SceneObject& object) { return object.GetOrAdd<UUIEventListener>(); }

    Callbacks OnDragEvent;
    Callbacks OnPointDownEvent;
    Callbacks OnPointUpEvent;
    Callbacks OnPointExitEvent;

private:
    void OnDrag(const PointerEvent& event) override { OnDragEvent(Object(), event); }
    void OnPointerDown(const PointerEvent& event) override { OnPointDownEvent(Object(), event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointUpEvent(Object(), event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointExitEvent(Object(), event); }
};

}  // namespace Korvane::Vardelle

#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Turns the frame's input into pointer events. The runtime calls it; game code does not include it.
class PointerRouter {
public:
    void Route();

private:
    void Press();
    void Move();
    void BeginDrag();
    void Exit();
    void Release();
    bool IsOverPressed() const;

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    /// The graphic that the press hit, and where it was then.
    Ref<RectTransform> touched;
    Rect touchedBounds;
    bool overPressed = false;
    bool dragging = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns the frame's input into pointer events. The runtime calls it; game code does not include it.
class PointerRouter {
public:
    void Route();

private:
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    bool IsOverPressed() const;

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool overPressed = false;
    bool mayClick = false;
    bool dragging = false;
};

}  // namespace engine

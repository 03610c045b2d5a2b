/*
 * Turns each frame's pointer state into press, drag, click and wheel events. A press fixes two
 * targets that may differ, one for pressing and one for dragging, and both stay until the release.
 * Movement may start a drag, which takes the press away from any other object. The wheel keeps no
 * target and looks afresh at what is under the pointer.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/hit_test.h"

namespace engine {
namespace {

/// In layout pixels.
constexpr float kDragThreshold = 10;

// Starts with the object itself. Handlers that are not running are passed over, so the event
// climbs on to the next object. Null comes back if there is none.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    const auto handles = [](const std::unique_ptr<Component>& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.get());
    };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

}  // namespace

void PointerRouter::Route() {
    const InputState& input = Input();
    // Must come before the position is overwritten, as it still holds last frame's.
    event.delta = input.PointerPosition() - event.position;
    event.position = input.PointerPosition();
    event.wheel = input.Wheel();

    if (input.PointerPressed()) {
        Press();
    } else if (event.delta != Vec2{}) {
        Move();
    }
    // Not an alternative to the press: a tap that starts and ends within one frame gets both.
    if (input.PointerReleased()) Release();
    if (event.wheel != Vec2{}) {
        SendPointerEvent(NearestWith<WheelHandler>(InterfaceAt(event.position)), &WheelHandler::OnScroll,
                         event);
    }
}

void PointerRouter::Press() {
    // The jump to where a press lands is not a movement.
    event.delta = {};
    event.pressPosition = event.position;

    const Ref<SceneObject> hit = InterfaceAt(event.position);
    pressed = NearestWith<PressHandler>(hit);
    dragged = NearestWith<DragHandler>(hit);
    overPressed = true;
    touched = hit ? hit->Get<RectTransform>() : nullptr;
    // Taken before the handlers hear of the press, as they may resize the graphic.
    if (touched) touchedBounds = touched->WorldBounds();
    dragging = false;

    SendPointerEvent(pressed, &PressHandler::OnPointerDown, event);
    SendPointerEvent(dragged, &DragHandler::OnPotentialDrag, event);
}

void PointerRouter::Move() {
    const float travelled = glm::distance(event.position, event.pressPosition);
    // Scaled to screen pixels, which the events use: at a scale factor of 2 the pointer must
    // travel 20. `OnDrag` then follows `OnBeginDrag` in the same frame.
    if (dragged && !dragging && travelled >= kDragThreshold * Canvas::ScaleFactor()) BeginDrag();
    if (dragging) SendPointerEvent(dragged, &DragHandler::OnDrag, event);
    if (pressed && !IsOverPressed()) Exit();
}

void PointerRouter::Exit() {
    // The exchange lets the exit through once per press, and the cleared flag also rules out the
    // click.
    if (std::exchange(overPressed, false)) SendPointerEvent(pressed, &PressHandler::OnPointerExit, event);
}

void PointerRouter::BeginDrag() {
    dragging = true;

    // A button lets go when the list that holds it starts to scroll.
    if (pressed && pressed != dragged) {
        Exit();
        // Emptying `pressed` keeps `Release` from sending a second up. When one object takes both
        // press and drag, it keeps its press and can still be clicked after the drag.
        SendPointerEvent(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    }

    PointerEvent begin = event;
    begin.delta = event.position - event.pressPosition;
    SendPointerEvent(dragged, &DragHandler::OnBeginDrag, begin);
}

void PointerRouter::Release() {
    // Checked again because the object may have moved away while the pointer stood still.
    if (pressed && !IsOverPressed()) Exit();
    SendPointerEvent(pressed, &PressHandler::OnPointerUp, event);
    if (overPressed) SendPointerEvent(pressed, &PressHandler::OnPointerClick, event);
    if (dragging) SendPointerEvent(dragged, &DragHandler::OnEndDrag, event);

    pressed = dragged = nullptr;
    dragging = false;
}

bool PointerRouter::IsOverPressed() const {
    // A button that squashes when pressed must not slip from under a pointer on its rim.
    const Vec2 point = Canvas::ScreenToWorld(event.position);
    // Counts as over while the point is within the bounds from the press but outside the present
    // ones.
    if (touched && touchedBounds.Contains(point) && !touched->Contains(point)) return true;

    const Ref<SceneObject> hit = InterfaceAt(event.position);
    // The hit may be a child of the pressed object, such as a label. Callers make sure that
    // `pressed` is set.
    return hit && hit->IsUnder(*pressed);
}

}  // namespace engine

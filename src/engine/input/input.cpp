/*
 * Turns queued events into the state that one frame sees. What a frame does not consume stays
 * queued, in order, for the next.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/per_game.h"

namespace engine {

bool InputState::KeyPressed(Key key) const {
    return std::ranges::find(typing, key, &InputEvent::key) != typing.end();
}

void InputState::BeginFrame() {
    pressed = released = false;
    wheel = {};
    typing.clear();
    const Vec2 seenPointer = pointer;

    // Ends after one press or release, so a tap whose two events arrive together is pressed in one
    // frame and released in the next.
    while (!queue.empty() && !pressed && !released) {
        InputEvent event = std::move(queue.front());
        queue.pop_front();
        switch (event.type) {
            case InputEvent::Type::PointerMove: pointer = event.position; break;
            case InputEvent::Type::PointerDown:
                pointer = event.position;
                control = event.control;
                // A second down while held is no new press.
                pressed = !std::exchange(held, true);
                break;
            // A release put back ends this frame; in the next, the pointer starts where it was
            // left, so the release goes through unless another move comes before it.
            case InputEvent::Type::PointerUp:
                // A flick that fits into one frame must still be seen as a drag before it ends.
                if (held && pointer != seenPointer) return queue.push_front(std::move(event));
                pointer = event.position;
                released = std::exchange(held, false);
                break;
            case InputEvent::Type::Wheel: wheel += event.position; break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::Text: typing.push_back(std::move(event)); break;
        }
    }
}

const InputState& Input() {
    return PerGame<InputState>();
}

}  // namespace engine

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Letters and digits are their lower-case ASCII codes: `Key{'q'}`. Escape is the back key.
enum class Key : int { None = 0, Backspace = 8, Enter = 13, Back = 27, Space = 32 };

/// One thing the player did. Mouse and touch are both the pointer.
struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, Text };

    Type type;
    /// Screen pixels from the bottom-left corner; for `Wheel`, notches (up and right are positive).
    Vec2 position;
    Key key = Key::None;
    /// UTF-8.
    std::string text;
    /// For `PointerDown`: a Control key was held.
    bool control = false;
};

/// What the player is doing in this frame. A frame shows at most one change of the pointer's button,
/// at the place where it happened; what follows waits for the next frame, so no quick tap is lost.
class InputState {
public:
    /// Screen pixels from the bottom-left corner.
    Vec2 PointerPosition() const { return pointer; }
    bool PointerHeld() const { return held; }
    bool PointerPressed() const { return pressed; }
    bool PointerReleased() const { return released; }
    /// Whether a Control key was held at the last press.
    bool ControlHeld() const { return control; }
    Vec2 Wheel() const { return wheel; }

    bool KeyPressed(Key key) const;
    /// This frame's `KeyDown` and `Text` events in their order.
    const std::vector<InputEvent>& Typing() const { return typing; }

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    void BeginFrame();

private:
    std::deque<InputEvent> queue;
    std::vector<InputEvent> typing;
    Vec2 pointer;
    Vec2 wheel;
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool control = false;
};

/// The running game's input.
const InputState& Input();

}  // namespace engine

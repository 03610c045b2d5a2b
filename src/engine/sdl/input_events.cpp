/*
 * Turns SDL events into the game's own, or into nothing when they have no meaning for it.
 * `Translate` picks by event type, converts mouse places to pixels counted from the bottom, and
 * leaves the choice of key to `KeyOf`.
 */
#include "engine/sdl/input_events.h"

namespace engine::sdl {
namespace {

constexpr SDL_Keycode kLastAscii = 127;

Key KeyOf(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // A held back key must not close one panel after another.
    if (event.repeat && code != SDLK_BACKSPACE) return Key::None;
    // This key and the next have codes above `kLastAscii`, so they must be mapped before the limit
    // below drops them.
    if (code == SDLK_KP_ENTER) return Key::Enter;
    if (code == SDLK_AC_BACK) return Key::Back;
    return code <= kLastAscii ? Key{code} : Key::None;
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    using enum InputEvent::Type;
    // In a window 600 points and 1200 pixels high, y 0 becomes 599 * 2 = 1198, and y 599 becomes
    // 0.
    const auto position = [&](Vec2 place) { return Vec2{place.x, points.y - 1 - place.y} * pixels / points; };

    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{PointerMove, position({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                              position({event.button.x, event.button.y})};
        case SDL_MOUSEWHEEL: return InputEvent{Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
            if (const Key key = KeyOf(event.key); key != Key::None) {
                return InputEvent{.type = KeyDown, .key = key};
            }
            break;
        case SDL_TEXTINPUT: return InputEvent{.type = Text, .text = event.text.text};
        default: break;
    }
    return std::nullopt;
}

}  // namespace engine::sdl

#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine::sdl {

/// What an event means to the game, if anything, in a window of that size in points and in pixels.
/// Touches are not looked at, because SDL reports the first finger as the mouse too.
std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels);

}  // namespace engine::sdl

/*
 * Builds the exception from the caller's words and SDL's last error.
 */
#include "engine/sdl/handle.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine::sdl {

void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace engine::sdl

#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

namespace engine::sdl {

/// Throws `std::runtime_error` with `what` and SDL's own account of its last failure.
[[noreturn]] void Fail(std::string_view what);

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

/// Owns an SDL object.
template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// Passes on what SDL made, and fails with `what` when it made nothing.
template <class T>
T* Checked(T* made, std::string_view what) {
    if (!made) Fail(what);
    return made;
}

}  // namespace engine::sdl

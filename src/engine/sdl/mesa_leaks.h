#pragma once

namespace engine::sdl {

/// Mesa loses a few kilobytes. In a sanitized build this tells the leak check to overlook that library
/// and no other, and to leave out the thread-local storage of what Mesa loads; elsewhere it does nothing.
/// Call it once a renderer exists.
void OverlookMesaLeaks();

}  // namespace engine::sdl

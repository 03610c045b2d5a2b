#pragma once

#include <string>

#include "engine/render/screen.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

/// The file's pixels as red, green, blue and straight alpha. Throws on failure.
SurfaceHandle LoadSurface(const std::string& file);

/// A copy of a surface that has straight alpha, in any format.
Bitmap ToImage(SDL_Surface& surface);

/// For an opaque image. Throws on failure.
void SavePng(Bitmap image, const std::string& file);

/// The bytes from one row to the next.
inline int PitchOf(const Bitmap& image) {
    return image.size.x * static_cast<int>(sizeof(Pixel));
}

}  // namespace engine::sdl

/*
 * Carries pictures between files, SDL surfaces and the engine's bitmaps. Loading leaves alpha
 * straight, and the copy into a bitmap then multiplies colour by alpha. Saving wraps the bitmap's
 * own pixels in a surface.
 */
#include "engine/sdl/surface.h"

#include <SDL_image.h>

namespace engine::sdl {

SurfaceHandle LoadSurface(const std::string& file) {
    SurfaceHandle loaded{Checked(IMG_Load(file.c_str()), "cannot read " + file)};
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    return SurfaceHandle{Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), file)};
}

Bitmap ToImage(SDL_Surface& surface) {
    Bitmap image{{surface.w, surface.h}, std::vector<Pixel>(static_cast<std::size_t>(surface.w) * surface.h)};
    // Bitmap rows are packed; a surface's may be padded, hence the two pitches below.
    const int pitch = PitchOf(image);
    // The second call works in place, and its format name swaps red and blue, which are multiplied
    // alike.
    void* pixels = image.pixels.data();
    // SDL multiplies only pixels whose alpha is the top byte, which it is here under either name.
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_ABGR8888, pixels, pitch) != 0 ||
        SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, pixels, pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
        Fail("cannot convert a picture");
    }
    return image;
}

void SavePng(Bitmap image, const std::string& file) {
    // Borrows the pixels of `image`, which must outlive it.
    const SurfaceHandle view{
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.size.x, image.size.y, 32,
                                                   PitchOf(image), SDL_PIXELFORMAT_RGBA32),
                file)};
    if (IMG_SavePNG(view.get(), file.c_str()) != 0) Fail("cannot write " + file);
}

}  // namespace engine::sdl

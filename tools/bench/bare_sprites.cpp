// The floor that the game's drawing is held against: SDL with nothing of ours on top.

#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/sdl/handle.h"

namespace {

using engine::sdl::Checked;
using engine::sdl::Handle;

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kSpriteCount = 400;
constexpr int kSpriteSize = 64;

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Noise, so that the driver can take no short cut for a plain colour.
TextureHandle MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
    engine::Random random;
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    // Alpha is noise too, so a blended texture has pixels of many opacities.
    for (Uint8& channel : pixels) channel = static_cast<Uint8>(random.Range(0, 256));

    TextureHandle texture{
        Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                "no texture")};
    // The last argument is the bytes in a row, 1920 for the background; the rows have no padding.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// The handles are released in reverse order, textures before renderer before window, and all of
// them before the caller shuts the video system down.
void DrawFrames(benchmark::State& state) {
    const Handle<SDL_Window, SDL_DestroyWindow> window{Checked(
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "no window")};
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{
        Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "no renderer")};
    const TextureHandle background = MakeTexture(renderer.get(), kWidth, kHeight, SDL_BLENDMODE_NONE);
    const TextureHandle sprite = MakeTexture(renderer.get(), kSpriteSize, kSpriteSize, SDL_BLENDMODE_BLEND);

    engine::Random random;
    // Window, renderer and textures are made before the loop, so their cost is not measured.
    for ([[maybe_unused]] const auto iteration : state) {
        // Fills the whole target without blending, so no clear is needed between frames.
        SDL_RenderCopy(renderer.get(), background.get(), nullptr, nullptr);
        for (int count = 0; count < kSpriteCount; ++count) {
            // Keeps the unturned square inside the window, with x up to 416 and y up to 736. The
            // random numbers are drawn within the measured time.
            const SDL_Rect place{random.Range(0, kWidth - kSpriteSize),
                                 random.Range(0, kHeight - kSpriteSize), kSpriteSize, kSpriteSize};
            // The null centre turns the sprite about its own middle.
            SDL_RenderCopyEx(renderer.get(), sprite.get(), nullptr, &place, random.Range(0, 360), nullptr,
                             SDL_FLIP_NONE);
        }
        // Reading a pixel waits until the device has finished.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        // With batching the copies may still be queued; reading back sends them off, and nothing
        // else in the loop does, as no frame is presented.
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
}

void bare_sprites(benchmark::State& state) {
    // Hints must come first: the driver is chosen when video starts, and batching when the
    // renderer is created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    DrawFrames(state);
    // Comes after DrawFrames has returned, when no SDL handle is left.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// Wall time, because the processor's time would leave out the wait for the device.
BENCHMARK(bare_sprites)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

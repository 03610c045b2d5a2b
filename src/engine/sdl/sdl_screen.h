#pragma once

#include <string>

#include "engine/core/crew.h"
#include "engine/render/screen.h"
#include "engine/sdl/font_rasterizer.h"
#include "engine/sdl/handle.h"
#include "engine/sdl/texture_shelf.h"

namespace engine::sdl {

/// The drawing that a window and an offscreen surface have in common. It throws when it cannot be set up.
class SdlScreen : public Screen {
public:
    Bitmap Decode(const std::string& file) const override;
    GlyphImage Rasterize(const GlyphRequest& request) override { return fonts.Rasterize(request, 0); }
    std::vector<GlyphImage> RasterizeAll(std::span<const GlyphRequest> requests) override;
    std::unique_ptr<Texture> CreateTexture(Vec2i size) override;
    std::unique_ptr<Texture> Halve(const Texture& texture) override;

    const Texture& DrawToTexture() override;
    void Clear(Color color) override;
    void Draw(const Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) override;
    void Flush() override;
    void Present() final;

protected:
    /// `drivers` are SDL's video drivers to try, unless the environment names one.
    SdlScreen(const std::string& drivers, const char* title, Vec2i windowSize, Uint32 windowFlags);

    /// What is being drawn to, in pixels.
    Vec2i OutputSize() const;
    /// Draws into `canvas` from here on, making it anew if it does not have that size.
    void DrawInto(std::unique_ptr<Texture>& canvas, Vec2i size);

    /// Shows what was drawn, or waits until the device has finished it.
    virtual void ShowFrame() = 0;

    SDL_Window* NativeWindow() const { return window.get(); }
    SDL_Renderer* Device() const { return renderer.get(); }

private:
    struct Video {
        explicit Video(const std::string& drivers);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    FontRasterizer fonts;
    /// Rasterises beside the main thread, with the members of `fonts` after its own.
    Crew glyphCrew;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    TextureShelf shelf;
    std::unique_ptr<Texture> effectCanvas;
};

}  // namespace engine::sdl

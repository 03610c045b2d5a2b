/*
 * Runs the SDL screen with a hidden window and draws its frames into a texture instead. `Capture`
 * has the painter draw one frame, then reads the pixels back; `Save` writes them as a PNG. The
 * `drawing` flag decides whether the screen asks for frames at other times.
 */
#include "engine/sdl/offscreen.h"

#include <utility>

#include "engine/core/per_game.h"
#include "engine/render/display.h"
#include "engine/render/scene_painter.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/surface.h"

namespace engine {

class Offscreen::Surface final : public sdl::SdlScreen {
public:
    explicit Surface(bool drawing)
        : SdlScreen("offscreen", "", {1, 1}, SDL_WINDOW_HIDDEN), drawing(drawing) {}

    bool WantsFrame() const override { return drawing; }
    // Leaves `frame` as the render target, which is where `Read` then takes its pixels from.
    void DrawToDisplay() override { DrawInto(frame, Display::Size()); }
    /// Reading a pixel waits until the device has finished.
    void ShowFrame() override { Read({1, 1}); }
    int DisplayWidth() const override { return Display::kCommonWidth; }
    void SetTextInput(bool /*on*/) override {}

    // Copies from the top left corner of the current render target, so `size` should not exceed
    // that target.
    Bitmap Read(Vec2i size) const {
        Bitmap image{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
        const SDL_Rect rect{0, 0, size.x, size.y};
        if (SDL_RenderReadPixels(Device(), &rect, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                 sdl::PitchOf(image)) != 0) {
            sdl::Fail("cannot read the frame");
        }
        return image;
    }

    bool drawing;

private:
    std::unique_ptr<Texture> frame;
};

Offscreen::Offscreen(bool drawsEveryFrame) {
    // Whoever runs with no window keeps Ctrl-C and SIGTERM as they are.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL looks at the hint when it starts, so it has to be set before this.
    surface = std::make_unique<Surface>(drawsEveryFrame);
}

Offscreen::~Offscreen() = default;

Screen& Offscreen::GetScreen() {
    return *surface;
}

Bitmap Offscreen::Capture() {
    // Lets this one frame through even when frames are not wanted, then puts the flag back.
    const bool wasDrawing = std::exchange(surface->drawing, true);
    PerGame<ScenePainter>().DrawFrame();
    surface->drawing = wasDrawing;
    return surface->Read(Display::Size());
}

void Offscreen::Save(const std::string& file) {
    sdl::SavePng(Capture(), file);
}

}  // namespace engine

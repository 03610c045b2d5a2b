/*
 * Implements the engine's screen on an SDL renderer: it decodes images, rasterises glyphs on
 * several threads, makes textures and draws triangles. Drawing goes to whatever render target
 * `DrawInto` set last. Textures borrow their SDL handles from a shelf and give them back when
 * destroyed, and `Present` tells the shelf when a frame is over.
 */
#include "engine/sdl/sdl_screen.h"

#include <algorithm>
#include <thread>

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/sdl/mesa_leaks.h"
#include "engine/sdl/surface.h"

namespace engine::sdl {
namespace {

// Gives its handle back to the shelf instead of destroying it, so the shelf must outlive every
// texture.
class SdlTexture final : public Texture {
public:
    // `handle` is initialised before the members `shelf` and `kind`, but the names here mean the
    // parameters, which are ready.
    SdlTexture(TextureShelf& shelf, SDL_Renderer* renderer, const TextureKind& kind)
        : size(kind.size), handle(shelf.Take(renderer, kind)), shelf(shelf), kind(kind) {}
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override { shelf.Put(kind, std::move(handle)); }

    void Write(Vec2i place, Vec2i pixelsSize, const Pixel* pixels) override {
        const SDL_Rect rect{place.x, place.y, pixelsSize.x, pixelsSize.y};
        // The pitch is in bytes and takes the rows as packed: 64 pixels of 4 bytes make 256.
        if (SDL_UpdateTexture(handle.get(), &rect, pixels, pixelsSize.x * static_cast<int>(sizeof(Pixel))) !=
            0) {
            Fail("cannot fill a texture");
        }
    }

    const Vec2i size;
    TextureHandle handle;

private:
    TextureShelf& shelf;
    const TextureKind kind;
};

// The cast is unchecked: only textures made by this kind of screen may be passed in.
const SdlTexture& Native(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture);
}

// The source colour already contains its alpha, so it is added unscaled. White at cover 128 is
// stored as 128; over white it gives 128 + 127 = 255.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Threads that rasterise glyphs beside the main one: the first frame of a panel may need dozens.
int GlyphHelpers() {
    constexpr int kMost = 3;
    // Eight hardware threads give 3 helpers. Where the count is unknown the library reports 0,
    // which becomes -1 and then no helper.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMost);
}

/// Once glibc has seen a large block freed it puts the next ones on the heap, where the pixels of released
/// pages leave holes that stay resident.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // This is 2 MiB. Setting the threshold by hand also stops glibc from raising it by itself.
    constexpr int kLargeBlock = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

SdlScreen::Video::Video(const std::string& drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    // Left to the first load, this would happen on several threads at once.
    IMG_Init(IMG_INIT_PNG);
    ReturnLargeBlocksWhenFreed();
}

SdlScreen::Video::~Video() {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// There is one set of fonts more than there are helpers, because the calling thread rasterises
// too: 3 helpers need 4 sets.
SdlScreen::SdlScreen(const std::string& drivers, const char* title, Vec2i windowSize, Uint32 windowFlags)
    : video(drivers),
      fonts(GlyphHelpers() + 1),
      glyphCrew(GlyphHelpers()),
      window(Checked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.x,
                                      windowSize.y, windowFlags | SDL_WINDOW_OPENGL),
                     "cannot open a window")),
      renderer(
          Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                  "cannot draw with OpenGL")) {
    OverlookMesaLeaks();
}

Bitmap SdlScreen::Decode(const std::string& file) const {
    return ToImage(*LoadSurface(file));
}

std::vector<GlyphImage> SdlScreen::RasterizeAll(std::span<const GlyphRequest> requests) {
    std::vector<GlyphImage> glyphs(requests.size());
    // The vector has its full size beforehand, so each member writes to its own places without a
    // lock and the results keep the order of the requests.
    glyphCrew.Share(requests.size(), [&](std::size_t index, int member) {
        glyphs[index] = fonts.Rasterize(requests[index], member);
    });
    return glyphs;
}

std::unique_ptr<Texture> SdlScreen::CreateTexture(Vec2i size) {
    return std::make_unique<SdlTexture>(shelf, Device(),
                                        TextureKind{size, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC});
}

std::unique_ptr<Texture> SdlScreen::Halve(const Texture& texture) {
    const SdlTexture& whole = Native(texture);
    SDL_Texture* const target = SDL_GetRenderTarget(Device());
    std::unique_ptr<Texture> half;
    // Rounds up, so 5 by 3 becomes 3 by 2 and a side of 1 never becomes 0.
    DrawInto(half, (whole.size + 1) / 2);
    // Copies alpha as it is and replaces what the target held; blending would mix in its old
    // contents.
    SDL_SetTextureBlendMode(whole.handle.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(Device(), whole.handle.get(), nullptr, nullptr);
    // A caller in the middle of a frame goes on drawing where it was.
    SDL_SetRenderTarget(Device(), target);
    return half;
}

// While a render target is set, SDL reports that target's size and not the window's.
Vec2i SdlScreen::OutputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(Device(), &size.x, &size.y);
    return size;
}

// Keeps a canvas of the right size, with its old contents, and otherwise replaces it. It stays the
// render target until another is set.
void SdlScreen::DrawInto(std::unique_ptr<Texture>& canvas, Vec2i size) {
    if (!canvas || Native(*canvas).size != size) {
        canvas = std::make_unique<SdlTexture>(
            shelf, Device(), TextureKind{size, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET});
    }
    SDL_SetRenderTarget(Device(), Native(*canvas).handle.get());
}

const Texture& SdlScreen::DrawToTexture() {
    DrawInto(effectCanvas, OutputSize());
    return *effectCanvas;
}

void SdlScreen::Clear(Color color) {
    // Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
    SDL_SetRenderDrawColor(Device(), channel(color.r), channel(color.g), channel(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Device());
}

// `triangles` must not be empty, since its first vertex is read. There are no indices, so every
// three vertices in a row make one triangle.
void SdlScreen::Draw(const Texture* texture, bool opaque, std::span<const ScreenVertex> triangles) {
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    SDL_Texture* native = texture ? Native(*texture).handle.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (native) {
        SDL_SetTextureBlendMode(native, blend);
    } else {
        SDL_SetRenderDrawBlendMode(Device(), blend);
    }

    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(ScreenVertex);
    const ScreenVertex& first = triangles.front();
    // Position, colour and texture place lie interleaved in one array; each pointer starts in the
    // first vertex and steps by a whole vertex.
    if (SDL_RenderGeometryRaw(Device(), native, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(triangles.size()), nullptr, 0, 0) != 0) {
        Fail("cannot draw");
    }
}

void SdlScreen::Present() {
    ShowFrame();
    shelf.EndFrame();
}

void SdlScreen::Flush() {
    SDL_RenderFlush(Device());
}

}  // namespace engine::sdl

/*
 * Turns glyph requests into tightly cropped bitmaps of premultiplied white, using SDL_ttf.
 * `Rasterize` gets a font from `FontAt` and renders the body; for an outlined glyph it renders
 * again with a second font and fills the hollow with the body. Each member has its own fonts, so
 * rendering takes no lock; the mutex covers only the shared file bytes and the opening of fonts.
 */
#include "engine/sdl/font_rasterizer.h"

#include "engine/sdl/surface.h"
#include "engine/storage/files.h"

namespace engine::sdl {
namespace {

/// The glyph in a cell as high as a line, which the font's outline enlarges on every side. Empty if it has
/// no width.
Bitmap Render(TTF_Font* font, char32_t character) {
    const SurfaceHandle surface{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return ToImage(*surface);
    // White in the colour that the font library gives, so the cover alone makes the premultiplied pixel.
    Bitmap image{{surface->w, surface->h},
                 std::vector<Pixel>(static_cast<std::size_t>(surface->w) * surface->h)};
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Source rows are `pitch` bytes apart, which may be more than the width needs; the output
        // rows are packed.
        const auto* row =
            reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        Pixel* out = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * surface->w;
        for (int x = 0; x < surface->w; ++x) {
            const auto cover = static_cast<std::uint8_t>(row[x] >> 24);
            out[x] = {cover, cover, cover, cover};
        }
    }
    return image;
}

/// An outline is hollow; this puts the glyph's body into it.
void FillOutline(Bitmap& outline, const Bitmap& body, int width) {
    // The body starts `width` pixels in from the left and top, so an outline 24 wide with `width`
    // 2 has room for 22 of its columns.
    const Vec2i shared = glm::min(body.size, outline.size - width);
    for (int y = 0; y < shared.y; ++y) {
        for (int x = 0; x < shared.x; ++x) {
            Pixel& pixel = outline.pixels[(y + width) * outline.size.x + x + width];
            // Where the soft edges of both overlap, the sum stops at full cover: 200 and 100 give
            // 255.
            const auto cover = static_cast<std::uint8_t>(std::min(pixel.a + body.At({x, y}).a, 255));
            pixel = {cover, cover, cover, cover};
        }
    }
}

GlyphImage Cropped(const GlyphImage& glyph) {
    const Bitmap& whole = glyph.image;
    Vec2i min = whole.size, max;
    for (int y = 0; y < whole.size.y; ++y) {
        const auto row = std::span{whole.pixels}.subspan(y * whole.size.x, whole.size.x);
        const auto isInk = [](Pixel pixel) { return pixel.a > 0; };
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end()) continue;
        min = glm::min(min, {first - row.begin(), y});
        // `base()` points one past the last inked pixel, so `max` is exclusive: ink in columns 3
        // to 7 gives 3 and 8, a width of 5.
        max = glm::max(max, {std::find_if(row.rbegin(), row.rend(), isInk).base() - row.begin(), y + 1});
    }
    if (max.y == 0) return {};

    // The offset's y grows upwards: cutting 4 blank rows off the top turns 20 into 16.
    GlyphImage cropped{{.size = max - min}, glyph.offset + Vec2i{min.x, -min.y}};
    for (int y = min.y; y < max.y; ++y) {
        const auto row = whole.pixels.begin() + y * whole.size.x;
        cropped.image.pixels.insert(cropped.image.pixels.end(), row + min.x, row + max.x);
    }
    return cropped;
}

}  // namespace

FontRasterizer::FontRasterizer(int members) : fonts(static_cast<std::size_t>(members)) {
    if (TTF_Init() != 0) Fail("cannot start the font library");
}

FontRasterizer::~FontRasterizer() {
    // Fonts must be closed before the library shuts down, and the members would be destroyed only
    // after this body.
    fonts.clear();
    TTF_Quit();
}

TTF_Font* FontRasterizer::FontAt(Fonts& own, const std::string& file, int size, int outline) {
    auto& [font, fontSize] = own[{file, outline}];
    if (font) {
        if (std::exchange(fontSize, size) != size) TTF_SetFontSize(font.get(), size);
        return font.get();
    }
    // Only a first use in this member gets here. If something below throws, the entry keeps its
    // null font and the next call tries again.
    const std::scoped_lock guard{shared};
    std::string& bytes = files[file];
    if (bytes.empty()) {
        std::optional<std::string> read = ReadFile(file);
        if (!read || read->empty()) Fail("cannot read " + file);
        bytes = std::move(*read);
    }
    // SDL does not copy these bytes, so the entry in `files` must stay unchanged as long as a font
    // reads from it.
    SDL_RWops* source =
        Checked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "cannot read " + file);
    // The 1 makes the font library close `source` along with the font.
    font.reset(Checked(TTF_OpenFontRW(source, 1, size), "cannot read " + file));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font.get(), outline);
    fontSize = size;
    return font.get();
}

GlyphImage FontRasterizer::Rasterize(const GlyphRequest& request, int member) {
    Fonts& own = fonts.at(static_cast<std::size_t>(member));
    TTF_Font* font = FontAt(own, request.fontFile, request.size, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, request.character, &left, nullptr, nullptr, &top, nullptr);
    // The bitmap starts at the pen unless the glyph reaches left of it, and at the ascent unless
    // the glyph rises higher: with an ascent of 20, a top of 23 gives 23.
    GlyphImage glyph{Render(font, request.character),
                     {std::min(left, 0), std::max(top, TTF_FontAscent(font))}};

    if (request.outline > 0) {
        Bitmap outline =
            Render(FontAt(own, request.fontFile, request.size, request.outline), request.character);
        FillOutline(outline, glyph.image, request.outline);
        // The outline's bitmap starts further left and higher: with an outline of 2, {0, 20}
        // becomes {-2, 22}.
        glyph = {std::move(outline), glyph.offset + Vec2i{-1, 1} * request.outline};
    }
    return Cropped(glyph);
}

}  // namespace engine::sdl

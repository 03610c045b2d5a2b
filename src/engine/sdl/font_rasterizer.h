#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/string_map.h"
#include "engine/render/screen.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

/// Draws single glyphs, unhinted, on several threads at once. A font is read into memory on first use; one
/// that cannot be read throws.
class FontRasterizer {
public:
    /// For as many threads at once.
    explicit FontRasterizer(int members);
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;
    ~FontRasterizer();

    /// `member` is below the number made for, and no other thread uses the same at the same time.
    GlyphImage Rasterize(const GlyphRequest& request, int member);

private:
    struct Font {
        Handle<TTF_Font, TTF_CloseFont> font;
        int size = 0;
    };
    using Fonts = std::map<std::pair<std::string, int>, Font>;

    /// A font for each file and outline, since changing either its size or its outline empties the font's
    /// cache of glyphs: then a glyph is loaded again for its metrics, its outline and its body. Opening one
    /// for each size too would cost more than that.
    TTF_Font* FontAt(Fonts& own, const std::string& file, int size, int outline);

    /// Held to read a file and to open a font, which changes the font library that all share.
    std::mutex shared;
    /// Read from memory, a glyph costs less than half of what it does from the file, which the font library
    /// reads in small pieces. By file.
    StringMap<std::string> files;
    /// By member.
    std::vector<Fonts> fonts;
};

}  // namespace engine::sdl

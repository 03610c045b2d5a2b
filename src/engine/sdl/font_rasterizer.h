#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/string_map.h"
#include "engine/render/screen.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

/// Draws single glyphs, unhinted. A font is read into memory on first use; one that cannot be read throws.
class FontRasterizer {
public:
    FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;
    ~FontRasterizer();

    GlyphImage Rasterize(const GlyphRequest& request);

private:
    struct Font {
        Handle<TTF_Font, TTF_CloseFont> font;
        int size = 0;
    };

    /// A font for each file and outline, since changing either its size or its outline empties the font's
    /// cache of glyphs: then a glyph is loaded again for its metrics, its outline and its body. Opening one
    /// for each size too would cost more than that.
    TTF_Font* FontAt(const std::string& file, int size, int outline);

    /// Read from memory, a glyph costs less than half of what it does from the file, which the font library
    /// reads in small pieces. By file.
    StringMap<std::string> files;
    std::map<std::pair<std::string, int>, Font> fonts;
};

}  // namespace engine::sdl

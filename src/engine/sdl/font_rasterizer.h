#pragma once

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
        /// Read from memory, a glyph costs less than half of what it does from the file, which the font
        /// library reads in small pieces.
        std::string bytes;
        Handle<TTF_Font, TTF_CloseFont> font;
    };

    TTF_Font* FontAt(const std::string& file, int size);

    StringMap<Font> fonts;
};

}  // namespace engine::sdl

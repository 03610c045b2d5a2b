#pragma once

#include <SDL_ttf.h>

#include "engine/core/string_map.h"
#include "engine/render/screen.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {

/// Draws single glyphs, unhinted. A font is opened on first use; one that cannot be read throws.
class FontRasterizer {
public:
    FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;
    ~FontRasterizer();

    GlyphImage Rasterize(const GlyphRequest& request);

private:
    TTF_Font* FontAt(const std::string& file, int size);

    StringMap<Handle<TTF_Font, TTF_CloseFont>> fonts;
};

}  // namespace engine::sdl

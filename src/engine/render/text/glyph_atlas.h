#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"

namespace engine {

/// The glyphs that have been drawn so far, each rasterised once for each size and outline.
class GlyphAtlas {
public:
    struct Glyph {
        /// Has no page for a blank.
        Sprite sprite{""};
        /// From the pen on the baseline, in the glyph's own pixels.
        Rect rect;
    };

    /// The size to rasterise for an em that covers `pixels`. Sizes come in steps, so that growing text
    /// needs few of them, and small ones are doubled, which keeps them crisp between whole pixels.
    static int RasterSize(float pixels);

    /// `size` and `outline` are in pixels. The glyph is good until the next frame.
    const Glyph& Get(Screen& screen, char32_t character, int size, int outline);

    /// Starts afresh when many pages have filled up.
    void BeginFrame();
    /// The glyphs rasterised since `BeginFrame`.
    int NewThisFrame() const { return newThisFrame; }

private:
    /// Finds room on the last page or a new one.
    Vec2i Reserve(Vec2i size);

    std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;
    std::deque<Page> pages;
    Vec2i cursor;
    int rowHeight = 0;
    int newThisFrame = 0;
};

}  // namespace engine

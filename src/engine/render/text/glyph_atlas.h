#pragma once

#include <compare>
#include <deque>
#include <map>
#include <span>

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

    struct Key {
        /// Both in pixels.
        int size, outline;
        char32_t character;

        auto operator<=>(const Key&) const = default;
    };

    /// Rasterises those of `keys` that are not in yet all at once, since the screen may share them out over
    /// several threads.
    void Prepare(Screen& screen, std::span<const Key> keys);
    /// The glyph is good until the next frame.
    const Glyph& Get(Screen& screen, Key key);

    /// Starts afresh when many pages have filled up.
    void BeginFrame();
    /// The glyphs rasterised since `BeginFrame`.
    int NewThisFrame() const { return newThisFrame; }

private:
    /// Puts the picture of `glyph` on a page.
    void Place(Screen& screen, Glyph& glyph, const GlyphImage& rasterised);
    /// Finds room on the last page or a new one.
    Vec2i Reserve(Vec2i size);

    std::map<Key, Glyph> glyphs;
    std::deque<Page> pages;
    Vec2i cursor;
    int rowHeight = 0;
    int newThisFrame = 0;
};

}  // namespace engine

/*
 * Rasterises glyphs on demand, packs them in rows onto square pages and hands out a sprite and a
 * rectangle for each. `Prepare` fills the gaps for a whole batch and `Get` for one glyph, and both
 * go through `Place`, which asks `Reserve` for room. Glyphs point into `pages`, a deque so that
 * growing it moves none of them, and the two are emptied together.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/text/font_metrics.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
/// Transparent pixels on each side of a glyph, for the filter.
constexpr int kMargin = 1;

constexpr float kSmallestSize = 12, kLargestDoubledSize = 80, kLargestSize = 320;
constexpr float kSizesPerOctave = 4;

std::string FontFileOf(char32_t character) {
    const bool inMainFont = PerGame<FontMetrics>().InMainFont(character);
    return CurrentPlatform().assetDir + (inMainFont ? "/Fonts/main.otf" : "/Fonts/fallback.ttc");
}

}  // namespace

// Below the upper clamp, it aims at least one step above `pixels`, so that rounding down to a
// quarter of an octave does not fall short of it. For 20, it wants 40, which is 21.29 steps, cut
// to 21, and returns 38. For 100, it wants 118.9 and returns 107.
int GlyphAtlas::RasterSize(float pixels) {
    const float oneStepUp = pixels * std::exp2(1 / kSizesPerOctave);
    const float wanted = std::max(std::min(2 * pixels, kLargestDoubledSize), oneStepUp);
    const float steps =
        std::floor(std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)) * kSizesPerOctave);
    return static_cast<int>(std::exp2(steps / kSizesPerOctave));
}

// Emptying happens only here, so a frame may go past `kMostPages` and its glyphs stay good. The
// cursor is left alone, since `Reserve` resets it when there is no page.
void GlyphAtlas::BeginFrame() {
    newThisFrame = 0;
    if (pages.size() <= kMostPages) return;
    glyphs.clear();
    pages.clear();
}

void GlyphAtlas::Prepare(Screen& screen, std::span<const Key> keys) {
    std::vector<Key> missing;
    for (const Key& key : keys) {
        if (!glyphs.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    // A single glyph gains nothing from a batch, so it is left to `Get`.
    if (missing.size() < 2) return;

    std::vector<std::string> files;
    files.reserve(missing.size());
    std::vector<GlyphRequest> requests;
    for (const Key& key : missing) {
        requests.push_back(
            {files.emplace_back(FontFileOf(key.character)), key.character, key.size, key.outline});
    }
    std::vector<GlyphImage> rasterised;
    try {
        rasterised = screen.RasterizeAll(requests);
    } catch (...) {
        // Left to `Get`, which reports the glyph that cannot be rasterised once.
        return;
    }
    for (std::size_t index = 0; index < missing.size(); ++index) {
        Place(screen, glyphs[missing[index]], rasterised[index]);
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(Screen& screen, Key key) {
    // The entry goes in before rasterising. If that throws, a glyph without a page stays behind,
    // and later calls return it without trying again.
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphRequest request{FontFileOf(key.character), key.character, key.size, key.outline};
        Place(screen, entry->second, screen.Rasterize(request));
    }
    return entry->second;
}

void GlyphAtlas::Place(Screen& screen, Glyph& glyph, const GlyphImage& rasterised) {
    ++newThisFrame;
    const auto& [image, offset] = rasterised;
    const Vec2i outer = image.size + 2 * kMargin;
    if (image.pixels.empty() || std::max(outer.x, outer.y) > kPageSize) return;

    const Vec2i place = Reserve(outer);
    pages.back().Use(screen).Write(place + kMargin, image);
    glyph.sprite.page = &pages.back();
    glyph.sprite.uv = {Vec2{place.x, place.y + outer.y} / float{kPageSize},
                       Vec2{place.x + outer.x, place.y} / float{kPageSize}};
    // `offset` leads from the pen to the image's top left corner, with y upwards. An image of 20
    // by 30 at (2, 25) gives a rectangle from (1, -6) to (23, 26), margin included.
    glyph.rect.min = Vec2i{offset.x, offset.y - image.size.y} - kMargin;
    glyph.rect.max = glyph.rect.min + Vec2{outer};
}

// `size` must fit an empty page, which `Place` checks. Rows are as high as their highest glyph,
// and a page is not returned to once a new one is begun.
Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (cursor.x + size.x > kPageSize) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > kPageSize) {
        pages.emplace_back(Vec2i{kPageSize});
        cursor = {};
        rowHeight = 0;
    }
    const Vec2i place = cursor;
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return place;
}

}  // namespace engine

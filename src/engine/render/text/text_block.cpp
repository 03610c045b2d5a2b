/*
 * Lays text out in a box and draws it from the glyph atlas. `Set` only stores its input and marks
 * the layout stale; the getters and `Draw` call `LayOut`, which decodes the text, breaks it into
 * lines, shrinks it until it fits and stores a pen position for each character. Breaking and
 * measuring work in ems, so they do not depend on the font size, and `LayOut` turns the results
 * into the box's units. `Draw` chooses the pixel size of the glyphs separately, so a change of
 * zoom needs no new layout.
 */
#include "engine/render/text/text_block.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/text/font_metrics.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/utf8.h"
#include "engine/render/triangles/draw_list.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
/// In ems. Lets text fit a box that was made to its measure.
constexpr float kTolerance = 0.001f;

struct Line {
    std::u32string_view characters;
    /// In ems.
    float width;
};

/// The ems from the pen of the character at `index` to that of the next.
float StepAt(const FontMetrics& font, std::u32string_view text, std::size_t index) {
    return font.Advance(text[index]) +
           (index + 1 < text.size() ? font.Kerning(text[index], text[index + 1]) : 0);
}

Line Measure(const FontMetrics& font, std::u32string_view text) {
    Line line{text, 0};
    for (std::size_t index = 0; index < text.size(); ++index) line.width += StepAt(font, text, index);
    return line;
}

struct Lines {
    std::vector<Line> lines;
    bool splitsWord = false;

    // Needs at least one line, which `Break` provides even for empty text.
    float Width() const { return std::ranges::max(lines, {}, &Line::width).width; }
};

// Walks along the text and, when a character overflows, ends the line at an earlier break and goes
// back to the start of the next line. With characters of half an em and a limit of 2, "ab cd"
// overflows at "d", and the blank at 2 gives "ab" and "cd". Each line takes at least one character
// or a line break, so the walk ends however narrow the box is.
Lines Break(const FontMetrics& font, std::u32string_view text, float widthLimit) {
    Lines result;
    std::size_t start = 0;
    float width = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        result.lines.push_back(Measure(font, text.substr(start, end - start)));
        start = next;
        width = 0;
    };
    for (std::size_t index = 0; index < text.size();) {
        const bool overflows = index > start && width + font.Advance(text[index]) > widthLimit + kTolerance;
        if (text[index] == '\n') {
            endLine(index, index + 1);
        } else if (!overflows) {
            width += StepAt(font, text, index++);
            // The search includes `index` itself, so a blank that overflows ends the line and is
            // dropped. One at the very start of a line does not count, as it would leave an empty
            // line.
            continue;
        } else if (const std::size_t blank = text.rfind(' ', index); blank != text.npos && blank > start) {
            endLine(blank, blank + 1);
        } else if (const std::size_t slash = text.rfind('/', index - 1);
                   slash != text.npos && slash >= start) {
            // A path breaks after a folder's name.
            endLine(slash + 1, slash + 1);
        } else {
            result.splitsWord = true;
            endLine(index, index);
        }
        index = start;
    }
    endLine(text.size(), text.size());
    return result;
}

/// How far along the free space the text stands: 0, a half or all.
template <class Align>
float Fraction(Align align) {
    // Relies on the enumerators' order: the first gives 0, the second 0.5 and the third 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, Rect newBox) {
    if (newText == text && newStyle == style && newBox == box) return;
    text = newText;
    style = newStyle;
    box = newBox;
    stale = true;
}

Vec2 TextBlock::Size() {
    LayOut();
    return extent.Size();
}

float TextBlock::FittedSize() {
    LayOut();
    return fittedSize;
}

Vec2 TextBlock::EndPosition() {
    LayOut();
    return end;
}

void TextBlock::LayOut() {
    if (!std::exchange(stale, false)) return;
    const FontMetrics& font = PerGame<FontMetrics>();
    // The lines from `Break` are views into this string, so it must outlive them and stay
    // unchanged after the replacements below.
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
    // The font's zero has a dot in it, and at small sizes reads as an eight.
    std::ranges::replace(characters, U'0', U'O');

    Lines broken;
    Vec2 size;
    // A smaller em makes the box wider in ems, so the lines are broken anew for each size. From 24
    // it goes to 23.04, then 22.12, and the maximum makes it end exactly on `minSize`, which is
    // accepted even if the text still does not fit.
    for (fittedSize = style.size;; fittedSize = std::max(fittedSize * kShrinkStep, style.minSize)) {
        const Vec2 room = box.Size() / fittedSize;
        broken = Break(font, characters, style.wrap ? room.x : std::numeric_limits<float>::infinity());
        size = {broken.Width(), static_cast<float>(broken.lines.size()) * style.lineHeight};
        const bool fits = (!broken.splitsWord || style.breakLongWords) && size.x <= room.x + kTolerance &&
                          size.y <= room.y + kTolerance;
        if (fits || style.minSize <= 0 || fittedSize <= style.minSize) break;
    }
    size *= fittedSize;

    // The y axis points up, so the vertical fraction is turned round: text at the top has all the
    // free space below it.
    const Vec2 alignment{Fraction(style.horizontal), 1 - Fraction(style.vertical)};
    extent.min = box.min + (box.Size() - size) * alignment;
    extent.max = extent.min + size;

    // Capitals stand in the middle of their line, so that a centred label looks centred.
    glyphs.clear();
    const float lineHeight = style.lineHeight * fittedSize;
    // Starts half a line above the text, so that the first step down lands on the middle of the
    // first line. With an em of 20 and a line height of 1.15, lines are 23 apart; a capital height
    // of 0.7 would put the baseline 7 below the middle.
    end.y = extent.max.y + lineHeight / 2;
    for (const Line& line : broken.lines) {
        end = {extent.min.x + (size.x - line.width * fittedSize) * alignment.x, end.y - lineHeight};
        for (std::size_t index = 0; index < line.characters.size(); ++index) {
            glyphs.push_back({line.characters[index], {end.x, end.y - font.CapHeight() * fittedSize / 2}});
            end.x += StepAt(font, line.characters, index) * fittedSize;
        }
    }
}

void TextBlock::Draw(DrawList& list, Color color) {
    if (text.empty() || color.a <= 0 || !CurrentPlatform().screen) return;
    LayOut();
    // Glyphs can reach past the measured extent, so it is widened by an em on each side. Text out
    // of view returns here, before any glyph is rasterised.
    if (!list.IsVisible({extent.min - fittedSize, extent.max + fittedSize})) return;

    const float shrink = fittedSize / style.size;
    const float outline = style.outlineWidth * shrink;
    const int size = GlyphAtlas::RasterSize(fittedSize * list.PixelsPerUnit());
    const int outlinePixels = OutlinePixels(outline, size);

    std::vector<GlyphAtlas::Key> keys;
    // Both the outlined and the plain glyphs go into one batch. Repeated characters do no harm,
    // since `Prepare` skips duplicates.
    for (const int width : {outlinePixels, 0}) {
        for (const Glyph& placed : glyphs) keys.push_back({size, width, placed.character});
    }
    PerGame<GlyphAtlas>().Prepare(*CurrentPlatform().screen, keys);

    const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    // Each pass covers the whole text before the next begins, so that no outline lies over a
    // neighbouring letter's face.
    if (style.shadowDrop != 0) DrawGlyphs(list, edge, size, outlinePixels, style.shadowDrop * shrink);
    if (outline > 0) DrawGlyphs(list, edge, size, outlinePixels, 0);
    DrawGlyphs(list, color, size, 0, 0);
}

// An em of 24 rasterised at 38 has 0.63 units to a pixel, so an outline of 1.5 becomes 2 pixels. A
// thin one is kept at 1, because 0 is the key of the plain glyph.
int TextBlock::OutlinePixels(float outline, int size) const {
    const float unitsPerPixel = fittedSize / static_cast<float>(size);
    return outline > 0 ? std::max(static_cast<int>(std::lround(outline / unitsPerPixel)), 1) : 0;
}

void TextBlock::DrawGlyphs(DrawList& list, Color color, int size, int outline, float drop) const {
    Screen& screen = *CurrentPlatform().screen;
    GlyphAtlas& atlas = PerGame<GlyphAtlas>();
    // Scales by the size really rasterised, so the steps of `RasterSize` change the sharpness of
    // the text but not its extent.
    const float unitsPerPixel = fittedSize / static_cast<float>(size);

    for (const Glyph& placed : glyphs) {
        const auto& [sprite, rect] = atlas.Get(screen, {size, outline, placed.character});
        const Vec2 pen = placed.pen - Vec2{0, drop};
        if (sprite.page) {
            list.Add(&sprite, {pen + rect.min * unitsPerPixel, pen + rect.max * unitsPerPixel}, color);
        }
    }
}

}  // namespace engine

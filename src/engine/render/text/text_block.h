#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawList;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Lengths are in the units of the box that the text is set in.
struct TextStyle {
    /// The font's em.
    float size = 24;
    /// Above 0, text that does not fit its box shrinks, at most down to this size.
    float minSize = 0;
    /// Breaks lines at blanks, then after a slash, as in a path, and only then inside a word that is wider
    /// than the box. "\n" always breaks.
    bool wrap = false;
    /// A word that is wider than the box, such as a long name in a path, is broken inside rather than shrunk
    /// with all the rest of the text.
    bool breakLongWords = false;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Middle;
    /// From baseline to baseline, in ems.
    float lineHeight = 1.15f;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// The outline is drawn again this far down, as a lip under the letters.
    float shadowDrop = 0;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text set in a box, in the game's font or, for characters that it lacks, the fallback font. It is
/// laid out only when asked about after a change, and needs no screen for that.
class TextBlock {
public:
    /// Costs a comparison when nothing has changed, so it may be called each frame.
    void Set(std::string_view newText, const TextStyle& newStyle, Rect newBox);

    /// The width of the longest line and the height of all lines, after any shrinking.
    Vec2 Size();
    /// The em after any shrinking.
    float FittedSize();
    /// Where the next character would go: on the last line, halfway up its capitals.
    Vec2 EndPosition();

    /// Glyphs are rasterised for the size that they have on the screen. The outline takes `color`'s alpha.
    void Draw(DrawList& list, Color color);

private:
    struct Glyph {
        char32_t character;
        /// On the baseline.
        Vec2 pen;
    };

    void LayOut();
    /// The outline's width in the pixels of glyphs rasterised at `size`, from its width in world units.
    int OutlinePixels(float outline, int size) const;
    /// `size` and `outline` in pixels.
    void DrawGlyphs(DrawList& list, Color color, int size, int outline, float drop) const;

    std::string text;
    TextStyle style;
    Rect box;

    bool stale = true;
    std::vector<Glyph> glyphs;
    Rect extent;
    Vec2 end;
    float fittedSize = 0;
};

}  // namespace engine

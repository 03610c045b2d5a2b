/*
 * Measures two fonts with HarfBuzz and writes capital height, advances and kerning as lines of
 * text, in thousandths of an em. For each character the main font comes first and the fallback
 * serves only where the main one has no glyph. Capitals and kerning come from the main font alone.
 */
#include "font_metrics.h"

#include <array>
#include <memory>
#include <optional>

#include <fmt/os.h>
#include <hb.h>

#include "error.h"

namespace bake {
namespace {

constexpr int kEm = 1000;
constexpr hb_codepoint_t kLastCharacter = 0xffff;
/// Pairs are kerned within printable ASCII.
constexpr hb_codepoint_t kFirstKerned = ' ', kLastKerned = '~';

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A font measured in thousandths of an em.
class Font {
public:
    // A file that cannot be read gives an empty blob and so a face with no glyphs, which the count
    // catches. Blob and face may be released here, since the HarfBuzz font holds its own reference
    // to the face.
    explicit Font(const std::filesystem::path& file) {
        const Owned<hb_blob_t> blob{hb_blob_create_from_file(file.c_str()), hb_blob_destroy};
        const Owned<hb_face_t> face{hb_face_create(blob.get(), 0), hb_face_destroy};
        if (hb_face_get_glyph_count(face.get()) == 0) Fail(file, "is not a font");
        font.reset(hb_font_create(face.get()));
        hb_font_set_scale(font.get(), kEm, kEm);
    }

    // Empty when the font lacks the character, which differs from a glyph with an advance of 0.
    std::optional<int> Advance(hb_codepoint_t character) const {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font.get(), character, &glyph)) return std::nullopt;
        return hb_font_get_glyph_h_advance(font.get(), glyph);
    }

    // The top of the 'H' above the baseline.
    int CapHeight() const {
        hb_codepoint_t glyph = 0;
        hb_glyph_extents_t extents{};
        hb_font_get_nominal_glyph(font.get(), 'H', &glyph);
        hb_font_get_glyph_extents(font.get(), glyph, &extents);
        return extents.y_bearing;
    }

    // Shapes the pair and subtracts the first character's plain advance: if that is 650 alone and
    // 580 before the second, the kerning is -70.
    int Kerning(hb_codepoint_t first, hb_codepoint_t second) const {
        const Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
        const std::array pair{first, second};
        hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        // Shaping needs a direction and a script, which are derived here from the characters.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // When the pair does not come out as two glyphs, the first position no longer belongs to
        // the first character alone.
        const bool isLigature = count != pair.size();
        return isLigature ? 0 : positions[0].x_advance - Advance(first).value_or(0);
    }

private:
    Owned<hb_font_t> font{nullptr, hb_font_destroy};
};

}  // namespace

void WriteFontMetrics(const std::filesystem::path& mainFont, const std::filesystem::path& fallbackFont,
                      const std::filesystem::path& table) {
    const Font main{mainFont}, fallback{fallbackFont};
    auto out = fmt::output_file(table.string());
    out.print("capitals {}\n", main.CapHeight());

    for (hb_codepoint_t character = ' '; character <= kLastCharacter; ++character) {
        // A character that neither font has, or whose fallback width is exactly 1000, gets no
        // line. A missing line therefore stands for a full em.
        if (const auto advance = main.Advance(character)) {
            out.print("main {} {}\n", character, *advance);
        } else if (const int width = fallback.Advance(character).value_or(kEm); width != kEm) {
            out.print("fallback {} {}\n", character, width);
        }
    }
    for (hb_codepoint_t first = kFirstKerned; first <= kLastKerned; ++first) {
        for (hb_codepoint_t second = kFirstKerned; second <= kLastKerned; ++second) {
            // Of the 95 x 95 pairs, those with no kerning are left out.
            if (const int kerning = main.Kerning(first, second)) {
                out.print("kern {} {} {}\n", first, second, kerning);
            }
        }
    }
}

}  // namespace bake

/*
 * Reads a table of character widths and kerning once, on construction, and from then on only looks
 * things up in the two maps it filled. Text layout measures with these numbers, and the glyph
 * atlas picks a glyph's font file by them.
 */
#include "engine/render/text/font_metrics.h"

#include "engine/render/sprites/index_reader.h"

namespace engine {
namespace {

/// The font's blank is so narrow that outlines close it up.
constexpr float kExtraWordSpace = 0.06f;

}  // namespace

FontMetrics::FontMetrics() {
    IndexReader table{"Fonts/metrics.index"};
    const auto character = [&] { return static_cast<char32_t>(table.Number<unsigned>()); };
    const auto ems = [&] { return table.Number() / 1000; };
    while (table.NextLine()) {
        const std::string_view kind = table.Word();
        if (kind == "capitals") {
            capHeight = ems();
        } else if (kind == "kern") {
            // Braces evaluate their elements from left to right, so the reads follow the order of
            // the words on the line. Plain function arguments would not promise that.
            kerning.insert({{character(), character()}, ems()});
        } else {
            characters.insert({character(), {ems(), kind == "main"}});
        }
    }
    characters[' '].advance += kExtraWordSpace;
}

FontMetrics::Character FontMetrics::Of(char32_t character) const {
    const auto found = characters.find(character);
    return found == characters.end() ? Character{} : found->second;
}

float FontMetrics::Kerning(char32_t first, char32_t second) const {
    const auto found = kerning.find({first, second});
    return found == kerning.end() ? 0 : found->second;
}

}  // namespace engine

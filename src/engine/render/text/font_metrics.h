#pragma once

#include <map>
#include <unordered_map>
#include <utility>

namespace engine {

/// The widths of characters, in ems, from a table that the build writes. Its lines, in thousandths of an
/// em, are "capitals HEIGHT", "main CHARACTER ADVANCE", "fallback CHARACTER ADVANCE" and "kern FIRST SECOND
/// SHIFT". A character that it does not list is the fallback font's and one em wide.
class FontMetrics {
public:
    FontMetrics();

    float CapHeight() const { return capHeight; }
    bool InMainFont(char32_t character) const { return Of(character).inMainFont; }
    float Advance(char32_t character) const { return Of(character).advance; }
    /// What to add to the pen between two characters.
    float Kerning(char32_t first, char32_t second) const;

private:
    struct Character {
        float advance = 1;
        bool inMainFont = false;
    };

    Character Of(char32_t character) const;

    float capHeight = 0;
    std::unordered_map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace engine

/*
 * Finds the kind behind a code of the level text by searching a table of families, where a
 * character's place in its family's string picks the member.
 */
#include "level/text/piece_codes.h"

#include <utility>

namespace Korvane::Vardelle {
namespace {

/// The one-character codes of a family, in the family's order, and its first kind.
constexpr std::pair<std::string_view, ItemType> kFamilies[] = {
    {"012345", ItemType::Cookie1},
    {"8", ItemType::CookieRainbow},
    {"XY", ItemType::Cat1},
    {"ABCDEF", ItemType::Stone1Layer},
    {"JKOPQ", ItemType::Coconut1Layer},
    {"H", ItemType::Chocolate},
    {"I", ItemType::Chocolate},
    {"G", ItemType::Cake},
    {"M", ItemType::FiveLayerCake},
    {"N", ItemType::Monster},
    {"Z", ItemType::None},
};

}  // namespace

std::optional<ItemType> ParsePieceCode(std::string_view code) {
    // The one code of two characters, so it has to be matched before the length check turns it
    // away.
    if (code == "12") return ItemType::Cat1;
    if (code.size() != 1) return std::nullopt;
    for (const auto& [codes, first] : kFamilies) {
        const auto position = codes.find(code);
        // "C" stands at position 2 of "ABCDEF" and so asks for member 3, since members count from
        // 1.
        if (position != codes.npos) return NthOfFamily(first, static_cast<int>(position) + 1);
    }
    return std::nullopt;
}

}  // namespace Korvane::Vardelle

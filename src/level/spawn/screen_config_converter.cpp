/*
 * Translates the tokens of a spawn script into pieces to create. The length of a token decides
 * first: one character is a piece code, a longer one may be a timebomb, and the rest are looked up
 * among the specials. Those are prepared once, in the constructor, so equal tokens give equal
 * colours.
 */
#include "level/spawn/screen_config_converter.h"

#include "engine/core/random.h"
#include "level/text/config_reader.h"
#include "level/text/piece_codes.h"

namespace Korvane::Vardelle {
namespace {

using namespace ConfigReader;

constexpr std::pair<std::string_view, ItemCreatorType> kSpecialTokens[] = {
    {"T1", ItemCreatorType::HorizontalLine},
    {"T2", ItemCreatorType::VerticalLine},
    {"T4", ItemCreatorType::Bomb},
    {"T6", ItemCreatorType::Butterfly},
};

/// "8", the colour's digit, then the counter.
ItemCreator ParseTimebomb(std::string_view token) {
    // "8312" is colour 3 with a counter of 12; a digit or number out of range throws.
    return {ItemCreatorType::Timebomb,
            {.color = RequireRange("timebomb colour", ParseDigit(token[1]), 0, kColorCount - 1),
             .timer = RequireRange("timebomb counter", ParseInt(token.substr(2)), 1, kMaxTimebombCounter)}};
}

// Kinds outside these families, such as stones, have no creator and give nothing.
std::optional<ItemCreator> SpawnOfKind(ItemType kind) {
    if (IsCookie(kind)) return {{ItemCreatorType::NormalCookie, {.color = ColorOf(kind)}}};
    if (IsCat(kind)) return {{ItemCreatorType::Cat, {.color = NumberInFamily(ItemType::Cat1, kind)}}};
    if (IsCoconut(kind)) {
        return {{ItemCreatorType::Coconut, {.layer = NumberInFamily(ItemType::Coconut1Layer, kind)}}};
    }
    if (kind == ItemType::CookieRainbow) return {{ItemCreatorType::Rainbow}};
    return std::nullopt;
}

}  // namespace

ScreenConfigConverter::ScreenConfigConverter(engine::Random& random) {
    for (const auto& [token, type] : kSpecialTokens) {
        // The map's keys are views of string literals, so they stay valid as long as the program
        // runs.
        specials.emplace(token, ItemCreator{type, {.color = random.Range(1, kColorCount + 1)}});
    }
}

std::optional<ItemCreator> ScreenConfigConverter::Convert(std::string_view token) const {
    // This must come before the timebomb test: "8" alone is a piece code of its own.
    if (token.size() == 1) return SpawnOfKind(ParsePieceCode(token).value_or(ItemType::None));
    if (token.size() > 2 && token.starts_with('8')) return ParseTimebomb(token);
    if (const auto found = specials.find(token); found != specials.end()) return found->second;
    return std::nullopt;
}

}  // namespace Korvane::Vardelle

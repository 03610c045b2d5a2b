/*
 * Turns item types into their names and back through a single table, where a name's index is its
 * enumerator's value. The assertion compares only the sizes, so a reordering of the enum must be
 * repeated here by hand.
 */
#include "pieces/item_type.h"

#include <algorithm>
#include <array>

namespace Korvane::Vardelle {
namespace {

// clang-format off
constexpr auto kNames = std::to_array<std::string_view>({
    "None",
    "CookieRandom",
    "Cookie1", "Cookie2", "Cookie3", "Cookie4", "Cookie5", "Cookie6",
    "Cookie1ColumnBreaker", "Cookie2ColumnBreaker", "Cookie3ColumnBreaker",
    "Cookie4ColumnBreaker", "Cookie5ColumnBreaker", "Cookie6ColumnBreaker",
    "Cookie1RowBreaker", "Cookie2RowBreaker", "Cookie3RowBreaker",
    "Cookie4RowBreaker", "Cookie5RowBreaker", "Cookie6RowBreaker",
    "Cookie1BombBreaker", "Cookie2BombBreaker", "Cookie3BombBreaker",
    "Cookie4BombBreaker", "Cookie5BombBreaker", "Cookie6BombBreaker",
    "CookieRainbow",
    "Cat1", "Cat2",
    "Stone1Layer", "Stone2Layer", "Stone3Layer", "Stone4Layer", "Stone5Layer", "StoneOil",
    "HardStone",
    "MoveStaticStone1", "MoveStaticStone2", "MoveStaticStone3", "MoveStaticStone4", "MoveStaticStone5",
    "Coconut1Layer", "Coconut2Layer", "Coconut3Layer", "Coconut4Layer", "Coconut5Layer",
    "Coconut6Layer",
    "Chocolate",
    "Chocolate1Layer", "Chocolate2Layer", "Chocolate3Layer",
    "Chocolate4Layer", "Chocolate5Layer", "Chocolate6Layer",
    "Monster",
    "Butterfly1", "Butterfly2", "Butterfly3", "Butterfly4", "Butterfly5", "Butterfly6",
    "EggRandom",
    "Egg1", "Egg2", "Egg3", "Egg4", "Egg5", "Egg6",
    "Timebomb",
    "Factory",
    "Cake",
    "FiveLayerCake",
    "FireflyBox",
});
// clang-format on
static_assert(kNames.size() == kItemTypeCount);

}  // namespace

// A value outside the enum makes at() throw std::out_of_range.
std::string_view ToString(ItemType type) {
    return kNames.at(static_cast<std::size_t>(type));
}

// Searches for an exact, case-sensitive match. "Cookie2" is found at index 3, which is the value
// of ItemType::Cookie2.
std::optional<ItemType> ParseItemType(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // An unknown or empty name gives nullopt, which stays distinct from the name "None", a valid
    // entry at index 0.
    if (found == kNames.end()) return std::nullopt;
    return static_cast<ItemType>(found - kNames.begin());
}

}  // namespace Korvane::Vardelle

#pragma once

#include <optional>
#include <string_view>

namespace Korvane::Vardelle {

/// The kind of a piece. A family stands together, in the order of its colours or layer counts.
// clang-format off
enum class ItemType {
    None,
    CookieRandom,  ///< Only in level data: a plain piece whose colour is drawn when it is built.
    Cookie1, Cookie2, Cookie3, Cookie4, Cookie5, Cookie6,
    Cookie1ColumnBreaker, Cookie2ColumnBreaker, Cookie3ColumnBreaker,
    Cookie4ColumnBreaker, Cookie5ColumnBreaker, Cookie6ColumnBreaker,
    Cookie1RowBreaker, Cookie2RowBreaker, Cookie3RowBreaker,
    Cookie4RowBreaker, Cookie5RowBreaker, Cookie6RowBreaker,
    Cookie1BombBreaker, Cookie2BombBreaker, Cookie3BombBreaker,
    Cookie4BombBreaker, Cookie5BombBreaker, Cookie6BombBreaker,
    CookieRainbow,
    Cat1, Cat2,
    Stone1Layer, Stone2Layer, Stone3Layer, Stone4Layer, Stone5Layer, StoneOil,
    HardStone,
    MoveStaticStone1, MoveStaticStone2, MoveStaticStone3, MoveStaticStone4, MoveStaticStone5,
    Coconut1Layer, Coconut2Layer, Coconut3Layer, Coconut4Layer, Coconut5Layer,
    Coconut6Layer,  ///< No coconut rule covers it: it moves and matches like a plain piece.
    Chocolate,
    Chocolate1Layer, Chocolate2Layer, Chocolate3Layer, Chocolate4Layer, Chocolate5Layer, Chocolate6Layer,
    Monster,
    Butterfly1, Butterfly2, Butterfly3, Butterfly4, Butterfly5, Butterfly6,
    EggRandom,  ///< Only in level data: an egg whose colour is drawn when it is built.
    Egg1, Egg2, Egg3, Egg4, Egg5, Egg6,
    Timebomb,
    Factory,
    Cake,
    FiveLayerCake,
    FireflyBox,
};
// clang-format on

/// The blast that a special performs when it is destroyed, alone or as one of a swapped pair.
enum class BreakerEffect {
    None,
    Column,
    Row,
    Cross,
    BigColumn,
    BigRow,
    BigCross,
    TwoButterfly,
    BigBomb,
    ButterflyAndBomb,
    ButterflyAndCol,
    ButterflyAndRow,
};

inline constexpr int kItemTypeCount = static_cast<int>(ItemType::FireflyBox) + 1;

/// Colours run from 1 to this.
inline constexpr int kColorCount = 6;

/// The colour of blockers and targets that have none.
inline constexpr int kColorless = 99;

/// The enumerator's name, such as "Cookie3RowBreaker".
std::string_view ToString(ItemType type);
std::optional<ItemType> ParseItemType(std::string_view name);

/// Member `number` (a colour or a layer count, from 1) of the family that begins with `first`.
constexpr ItemType NthOfFamily(ItemType first, int number) {
    return static_cast<ItemType>(static_cast<int>(first) + number - 1);
}

/// The inverse of NthOfFamily.
constexpr int NumberInFamily(ItemType first, ItemType type) {
    return static_cast<int>(type) - static_cast<int>(first) + 1;
}

constexpr bool IsBetween(ItemType type, ItemType first, ItemType last) {
    return type >= first && type <= last;
}

// clang-format off
constexpr ItemType CookieOf(int color)        { return NthOfFamily(ItemType::Cookie1, color); }
constexpr ItemType ColumnBreakerOf(int color) { return NthOfFamily(ItemType::Cookie1ColumnBreaker, color); }
constexpr ItemType RowBreakerOf(int color)    { return NthOfFamily(ItemType::Cookie1RowBreaker, color); }
constexpr ItemType BombBreakerOf(int color)   { return NthOfFamily(ItemType::Cookie1BombBreaker, color); }
constexpr ItemType ButterflyOf(int color)     { return NthOfFamily(ItemType::Butterfly1, color); }
constexpr ItemType EggOf(int color)           { return NthOfFamily(ItemType::Egg1, color); }
// clang-format on

constexpr bool IsCookie(ItemType type) {
    return IsBetween(type, ItemType::Cookie1, ItemType::Cookie6);
}

/// A plain piece, a line breaker or a bomb.
constexpr bool IsFruit(ItemType type) {
    return IsBetween(type, ItemType::Cookie1, ItemType::Cookie6BombBreaker);
}

constexpr bool IsColumnBreaker(ItemType type) {
    return IsBetween(type, ItemType::Cookie1ColumnBreaker, ItemType::Cookie6ColumnBreaker);
}

/// A row breaker.
constexpr bool IsRomBreaker(ItemType type) {
    return IsBetween(type, ItemType::Cookie1RowBreaker, ItemType::Cookie6RowBreaker);
}

constexpr bool IsColOrRowBreaker(ItemType type) {
    return IsColumnBreaker(type) || IsRomBreaker(type);
}

constexpr bool IsBombBreaker(ItemType type) {
    return IsBetween(type, ItemType::Cookie1BombBreaker, ItemType::Cookie6BombBreaker);
}

constexpr bool IsButterfly(ItemType type) {
    return IsBetween(type, ItemType::Butterfly1, ItemType::Butterfly6);
}

/// Any special: a line breaker, a bomb, the rainbow or a butterfly.
constexpr bool IsBreaker(ItemType type) {
    return IsBetween(type, ItemType::Cookie1ColumnBreaker, ItemType::CookieRainbow) || IsButterfly(type);
}

constexpr bool IsEgg(ItemType type) {
    return IsBetween(type, ItemType::Egg1, ItemType::Egg6);
}

constexpr bool IsCat(ItemType type) {
    return IsBetween(type, ItemType::Cat1, ItemType::Cat2);
}

/// A layered stone or the oil stone; hard stones and movable ones are families of their own.
constexpr bool IsStone(ItemType type) {
    return IsBetween(type, ItemType::Stone1Layer, ItemType::StoneOil);
}

constexpr bool IsMoveStaticStone(ItemType type) {
    return IsBetween(type, ItemType::MoveStaticStone1, ItemType::MoveStaticStone5);
}

constexpr bool IsCoconut(ItemType type) {
    return IsBetween(type, ItemType::Coconut1Layer, ItemType::Coconut5Layer);
}

constexpr bool IsChocolate(ItemType type) {
    return IsBetween(type, ItemType::Chocolate, ItemType::Chocolate6Layer);
}

/// Whether the kind can move at all. A piece's cell and its block symbol have a say too.
constexpr bool IsMovableKind(ItemType type) {
    using enum ItemType;
    return !(IsStone(type) || IsChocolate(type) || type == HardStone || type == Factory || type == Cake ||
             type == FireflyBox);
}

/// Whether the kind can be part of a match. A piece's state and its block symbol have a say too.
constexpr bool IsMatchableKind(ItemType type) {
    using enum ItemType;
    return IsMovableKind(type) && !IsBetween(type, CookieRainbow, Coconut5Layer) && type != Monster;
}

/// The colour, 1 to 6, that the kind itself names, or 0. A timebomb or factory carries its colour apart.
constexpr int ColorOf(ItemType type) {
    if (IsFruit(type)) return (NumberInFamily(ItemType::Cookie1, type) - 1) % kColorCount + 1;
    if (IsButterfly(type)) return NumberInFamily(ItemType::Butterfly1, type);
    if (IsEgg(type)) return NumberInFamily(ItemType::Egg1, type);
    return 0;
}

}  // namespace Korvane::Vardelle

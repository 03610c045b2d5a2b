/*
 * Builds the constant tables that lead from an item kind to its skin, its resource path or its
 * picture prefix, and looks up skins with a fallback.
 */
#include "shell/config/configure.h"

namespace Korvane::Vardelle::Configure {
namespace {

// The breakers have one row for each family, while butterfly skins are named by colour and need a
// row each.
constexpr KindTable::Row kSkinNames[] = {
    {ItemType::CookieRainbow, "same"},
    {ItemType::Cookie1RowBreaker, "row", kColorCount},
    {ItemType::Cookie1ColumnBreaker, "col", kColorCount},
    {ItemType::Cookie1BombBreaker, "bomb", kColorCount},
    {ItemType::Butterfly1, "red"},
    {ItemType::Butterfly2, "green"},
    {ItemType::Butterfly3, "blue"},
    {ItemType::Butterfly4, "yellow"},
    {ItemType::Butterfly5, "purple"},
    {ItemType::Butterfly6, "white"},
};
constexpr KindTable dictSpineSymbolSkinName{kSkinNames};

// These rows are shared by both tables below, so a family's path is changed in one place.
constexpr KindTable::Row kBombs{ItemType::Cookie1BombBreaker, CookieBombBreakerPrefix, kColorCount};
constexpr KindTable::Row kRowBreakers{ItemType::Cookie1RowBreaker, CookieRowBreakerPrefix, kColorCount};
constexpr KindTable::Row kColumnBreakers{ItemType::Cookie1ColumnBreaker, CookieColumnBreakerPrefix,
                                         kColorCount};
constexpr KindTable::Row kButterflies{ItemType::Butterfly1, butterflyPrefix, kColorCount};

// Chocolate has its own entry in each table: a single texture here, a prefix in the next.
constexpr KindTable::Row kResourcePaths[] = {
    kBombs, kRowBreakers, kColumnBreakers, kButterflies, {ItemType::Chocolate, "Textures/symbol/chocolate1"},
};

constexpr KindTable::Row kPrefixes[] = {
    kBombs,
    kRowBreakers,
    kColumnBreakers,
    kButterflies,
    {ItemType::Timebomb, timebombPrefix},
    {ItemType::Chocolate, chocolatePrefix},
    {ItemType::HardStone, HardStone},
};

}  // namespace

// Constant initialization makes the tables ready before any dynamic initializer runs.
constinit const KindTable TypeResourcePathDict{kResourcePaths};
constinit const KindTable typePrefixDict{kPrefixes};

std::string GetSpineSymbolSkinName(ItemType itemType) {
    // A kind without a row, such as Cookie1, comes back empty and gets "default".
    const std::string skin = dictSpineSymbolSkinName[itemType];
    return skin.empty() ? "default" : skin;
}

}  // namespace Korvane::Vardelle::Configure

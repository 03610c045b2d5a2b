/*
 * Holds the fixed lookups of the game's data: kinds to template and sprite paths, praise effects
 * to sounds, and level progress to a chapter. The kind tables only view the row arrays here and
 * leave the search to KindTable, while the two functions search their own lists.
 */
#include "shell/config/tables/data_map_const.h"

#include <algorithm>
#include <utility>

#include "shell/config/configure.h"

namespace Korvane::Vardelle::DataMapConst {
namespace {

// Rows with a count cover consecutive kinds, so they depend on the order of ItemType.
// Chocolate3Layer with count 4 and firstNumber 3 yields "chocolate_3" to "chocolate_6"; rows
// without a firstNumber start at 0.
constexpr KindTable::Row kPrefabPaths[] = {
    {ItemType::Cookie1, Configure::cookiePrefix, kColorCount},
    {.first = ItemType::Stone1Layer, .text = "Prefabs/Items/stone", .count = 5, .firstNumber = 1},
    {ItemType::StoneOil, Configure::StoneOil},
    {ItemType::Cat1, Configure::Cat1},
    {ItemType::Cat2, Configure::Cat2},
    {ItemType::Egg1, Configure::eggPrefix, kColorCount},
    {.first = ItemType::Coconut1Layer, .text = "Prefabs/Items/move_stone", .count = 5, .firstNumber = 1},
    {ItemType::Coconut6Layer, Configure::Coconut6},
    {ItemType::Chocolate1Layer, Configure::Chocolate1},
    {ItemType::Chocolate2Layer, Configure::Chocolate2},
    {.first = ItemType::Chocolate3Layer, .text = "Prefabs/Items/chocolate_", .count = 4, .firstNumber = 3},
};

constexpr KindTable::Row kSpritePaths[] = {{ItemType::Cookie1, Configure::SpriteCookiePrefix, kColorCount}};

constexpr std::pair<std::string_view, std::string_view> mapWordPathAndSoundPath[] = {
    {Configure::effect_amazing, Configure::SoundAmazing},
    {Configure::effect_exciting, Configure::SoundExcited},
    {Configure::effect_incredible, Configure::SoundIncredible},
};

}  // namespace

constinit const KindTable mapItemTypeAndPrefabPath{kPrefabPaths};
constinit const KindTable mapItemTypeAndSpritePrefabPath{kSpritePaths};

std::string_view GetWordSoundPath(std::string_view effectPath) {
    for (const auto& [word, sound] : mapWordPathAndSoundPath) {
        if (word == effectPath) return sound;
    }
    return {};
}

int GetCurrentBigLevelMapIndex(int levelProgress) {
    // The chapter is the one before the first that opens later. For level 45 that is 61 at index
    // 3, so the result is 2, the chapter from 41. A level below 1 would give -1 and is raised to
    // 0.
    const auto opened = std::ranges::upper_bound(levelMapOpenList, levelProgress) - levelMapOpenList.begin();
    return std::max(static_cast<int>(opened) - 1, 0);
}

}  // namespace Korvane::Vardelle::DataMapConst

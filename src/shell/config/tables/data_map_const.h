#pragma once

#include <array>
#include <string_view>

#include "pieces/item_type.h"
#include "shell/config/tables/kind_table.h"

namespace Korvane::Vardelle::DataMapConst {

/// The template of each kind that is built from one. Specials and monsters are not.
extern const KindTable mapItemTypeAndPrefabPath;

/// The sprite of each plain piece, as a factory throws it.
extern const KindTable mapItemTypeAndSpritePrefabPath;

/// The kinds from which a spawner draws a coconut.
inline constexpr std::array coconut1Types{ItemType::Coconut1Layer};

/// The first level of each big chapter of the map.
inline constexpr std::array levelMapOpenList{1, 21, 41, 61, 91, 121, 161, 201, 261, 321};

/// The sound that goes with a praise word's effect; empty for a word that has none.
std::string_view GetWordSoundPath(std::string_view effectPath);

/// The index into `levelMapOpenList` of the big chapter that holds the player's highest unlocked level.
int GetCurrentBigLevelMapIndex(int levelProgress);

}  // namespace Korvane::Vardelle::DataMapConst

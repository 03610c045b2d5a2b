#pragma once

#include <string_view>

#include "level/model/level_data.h"

namespace engine {
class Random;
}

namespace Korvane::Vardelle {
class ScreenConfigConverter;
}

/// The steps of ReadLevel. Each takes the content of its section (empty when absent), builds on what the
/// steps above it left in the record, and throws FormatError.
namespace Korvane::Vardelle::LevelSections {

// settings.cpp
void LoadConfig(LevelData& level, std::string_view config);
void LoadHelp(LevelData& level, std::string_view help);
void LoadMagicSelect(LevelData& level, std::string_view text);

// ground.cpp: the cells, and the ways into, across and out of them.
void LoadTiles(LevelData& level, std::string_view text);
void ConfigureTiles(LevelData& level, std::string_view text);
void LoadRoad(LevelData& level, std::string_view text);
void LoadFromTo(LevelData& level, std::string_view text);
void LoadExit(LevelData& level, std::string_view text);
void LoadBar(LevelData& level, std::string_view text);

// pieces.cpp: the starting pieces and the hidden ones.
void LoadItems(LevelData& level, std::string_view text);
void LoadMoveStaticStone(LevelData& level, std::string_view text);
void LoadTools(LevelData& level, std::string_view text, engine::Random& random);
void LoadHideConfig(LevelData& level, std::string_view hiddenScreen, engine::Random& random);

// obstacles.cpp: what lies under, over and in place of the pieces.
void LoadJelly(LevelData& level, std::string_view text);
void LoadOil(LevelData& level, std::string_view text);
void LoadLock(LevelData& level, std::string_view text);
void LoadMatrixTimebomb(LevelData& level, std::string_view text);
void LoadFactory(LevelData& level, std::string_view text);
void LoadHardStone(LevelData& level, std::string_view text);
void LoadFirefly(LevelData& level, std::string_view text);
void LoadMoveOil(LevelData& level, std::string_view text);
void LoadFootcloth(LevelData& level, std::string_view text);

// blocks.cpp: what spans several cells.
void LoadBear(LevelData& level, std::string_view text);
void LoadCake(LevelData& level);
void LoadFiveLayerBomb(LevelData& level);
void LoadCoverings(LevelData& level, std::string_view text);

// spawn_scripts.cpp: this one reads its five sections out of [screen].
void LoadSpawnScripts(LevelData& level, std::string_view screen, const ScreenConfigConverter& converter);

// targets.cpp
void LoadTargets(LevelData& level, std::string_view target);
void LoadJellyOrBearTarget(LevelData& level, std::string_view jelly);

}  // namespace Korvane::Vardelle::LevelSections

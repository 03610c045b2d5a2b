/*
 * Builds the board's ground: which cells are tiles, where pieces enter, and the roads, portals,
 * exits and bars. LoadTiles comes first, because the choice of spawners reads its map of tiles and
 * holes. Cells on roads, exits and bars must be on the board, while a spawner off the board is
 * passed over.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

/// Where the second cell of a portal or wall line begins.
constexpr std::size_t kSecondCell = 4;

void SpawnInFirstTiledRow(LevelData& level) {
    const int firstCell = static_cast<int>(std::ranges::find(level.mapValue, 1) - level.mapValue.begin());
    // With 9 columns and the first tile at index 12, the row ends before 18 and cells 12 to 17 are
    // looked at. With no tile at all, `firstCell` equals the cell count, and the minimum leaves
    // the loop nothing to do.
    const int rowEnd = std::min((firstCell / level.column + 1) * level.column, level.CellCount());
    for (int index = firstCell; index < rowEnd; ++index) {
        if (level.mapValue[index] != 0) level.spawnerTileData.push_back(index);
    }
}

}  // namespace

void LoadTiles(LevelData& level, std::string_view text) {
    std::vector<int> values;
    for (const std::string_view entry : ParseMatrixStringV3(text, level.column)) {
        values.push_back(ParseInt(entry));
    }
    if (values.empty()) throw FormatError("is missing");
    // A text with too many values loses its first line: 90 values on a board of 9 by 9 become 81.
    // FitToBoard then cuts what is still too long, or fills a short map with holes.
    if (std::ssize(values) > level.CellCount()) values.erase(values.begin(), values.begin() + level.column);
    level.mapValue = FitToBoard(level, std::move(values));

    for (int index = 0; index < level.CellCount(); ++index) {
        const bool isHole = RequireRange("value", level.mapValue[index], 0, 1) == 0;
        // The shade follows the index, holes included, so a hole does not shift the shades after
        // it.
        const TileType shade = index % 2 == 0 ? TileType::DarkTile : TileType::LightTile;
        level.tileLayerData.push_back(isHole ? TileType::None : shade);
    }
}

void ConfigureTiles(LevelData& level, std::string_view text) {
    for (const std::string_view word : ParseWords(text)) {
        const CellCoord cell = CellFromDigits(level, word);
        if (level.Contains(cell)) level.spawnerTileData.push_back(level.IndexOf(cell));
    }
    // Also reached when the words named only cells off the board, so a level with any tile gets at
    // least one spawner.
    if (level.spawnerTileData.empty()) SpawnInFirstTiledRow(level);
}

void LoadRoad(LevelData& level, std::string_view text) {
    // Sized before any line is read, because LoadJelly indexes it even in a level without roads.
    level.bRoadData.assign(level.CellCount(), false);
    for (const std::string_view line : ParseLines(text)) {
        const auto fields = engine::Split(line, ",");
        // An odd count leaves a row without its column. Reading stops here, and the roads before
        // this line are kept.
        if (fields.size() % 2 != 0) return;

        auto& road = level.roadData.emplace_back();
        for (std::size_t k = 0; k < fields.size(); k += 2) {
            road.push_back(RequireOnBoard(level, CellFromFields(level, fields[k], fields[k + 1])));
            level.bRoadData[level.IndexOf(road.back())] = true;
        }
    }
}

void LoadFromTo(LevelData& level, std::string_view text) {
    std::vector<BranchingPortal> bySource;
    for (const std::string_view line : ParseLines(text)) {
        if (line.empty() || line == "." || line == "\r") continue;
        // The destination is written first: in "0,3 8,3" a piece enters at 8,3 and comes out at
        // 0,3.
        const Portal portal{.from = CellFromDigits(level, line, kSecondCell),
                            .to = CellFromDigits(level, line)};

        const auto known = std::ranges::find(bySource, portal.from, &BranchingPortal::from);
        if (known == bySource.end()) {
            bySource.push_back({portal.from, {portal.to}});
        } else {
            known->to.push_back(portal.to);
            // From the first repeated source on, `fromToDict` stops growing. For sources A, B, A
            // it holds the first two portals, while `dictMultipleFromTo` gets A with two
            // destinations and B with one.
            level.fromOneToMulti = true;
        }
        if (!level.fromOneToMulti) level.fromToDict.push_back(portal);
    }
    if (level.fromOneToMulti) level.dictMultipleFromTo = std::move(bySource);
}

void LoadExit(LevelData& level, std::string_view text) {
    for (const std::string_view line : ParseLines(text)) {
        if (!line.empty()) level.mapExitData.push_back(RequireOnBoard(level, CellFromDigits(level, line)));
    }
}

void LoadBar(LevelData& level, std::string_view text) {
    for (const std::string_view line : ParseLines(text)) {
        // Lines that start with a slash are skipped like empty ones. The others hold two cells, as
        // in "3,4 3,5".
        if (line.empty() || line.starts_with('/')) continue;
        level.barData.push_back({RequireOnBoard(level, CellFromDigits(level, line)),
                                 RequireOnBoard(level, CellFromDigits(level, line, kSecondCell))});
    }
}

}  // namespace Korvane::Vardelle::LevelSections

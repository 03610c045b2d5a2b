/*
 * Lays out what spans several cells: bears, blocks of two by two, and coverings. Bears and blocks
 * are claimed by walking the cells from the bottom row up, so an anchor is met before the cells it
 * covers. Both build on the record, so the tiles, the jelly and the starting pieces must be loaded
 * first. Coverings need only the size of the board.
 */
#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "level/sections/cells.h"
#include "level/sections/sections.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelSections {
namespace {

using namespace ConfigReader;

/// Clears the letters under a bear, and returns whether jelly hides all of it that is on the board.
bool ClaimBearCells(LevelData& level, CellCoord anchor, BearSize size) {
    bool hidden = true;
    // Rows in the record count from the top, so a bear grows towards lower numbers: anchored in
    // row 5 with height 2, it covers rows 5 and 4.
    for (int row = anchor.row; row > anchor.row - size.height; --row) {
        for (int column = anchor.column; column < anchor.column + size.width; ++column) {
            if (!level.Contains({row, column})) continue;
            const int index = level.IndexOf({row, column});
            // The letter goes even if the bear proves to be in plain sight, so a refused bear
            // still removes the letters beneath it.
            level.bearTypes[index] = kNoBear;
            // An empty layer means a level without jelly, where nothing has to hide the bear.
            if (!level.jellyLayerData.empty() && level.jellyLayerData[index] == JellyType::None) {
                hidden = false;
            }
        }
    }
    return hidden;
}

/// Groups the cells of a kind into blocks of two by two. An anchor with no room becomes a random piece.
std::vector<BlockSymbolData> LoadBlocks(LevelData& level, ItemType kind) {
    std::vector<BlockSymbolData> blocks;
    std::vector<bool> taken(level.CellCount());
    const auto isFree = [&](CellCoord cell) {
        return level.Contains(cell) && level.mapValue[level.IndexOf(cell)] != 0 &&
               !taken[level.IndexOf(cell)];
    };

    for (const CellCoord anchor : CellsFromBottom(level)) {
        const int index = level.IndexOf(anchor);
        if (level.itemLayerData[index] != kind || taken[index]) continue;

        const auto [row, column] = anchor;
        const BlockSymbolData block{anchor,
                                    {{anchor, {row, column + 1}, {row - 1, column}, {row - 1, column + 1}}}};
        // An anchor in the top row or the last column never has room, since part of its block is
        // off the board.
        if (!std::ranges::all_of(block.nodes, isFree)) {
            level.itemLayerData[index] = ItemType::CookieRandom;
            continue;
        }
        for (const CellCoord cell : block.nodes) {
            // Keeps a neighbour that carries the same kind from starting a block of its own later
            // in the walk.
            taken[level.IndexOf(cell)] = true;
            level.itemLayerData[level.IndexOf(cell)] = kind;
        }
        blocks.push_back(block);
    }
    return blocks;
}

CoveringData ParseCovering(const LevelData& level, std::string_view line) {
    constexpr std::size_t kFieldCount = 6;
    const auto fields = engine::Split(line, ",");
    if (fields.size() < kFieldCount) {
        throw FormatError(fmt::format("a line has {} fields, {} are needed", fields.size(), kFieldCount));
    }
    // Only the named cell must be on the board; the width and height are checked against
    // kMaxBoardSide alone.
    RequireOnBoard(level, CellFromFields(level, fields[0], fields[1]));
    // The row is stored as written, counted from the bottom, unlike the rows of a CellCoord.
    return {.rowIndex = ParseInt(fields[0]),
            .columnIndex = ParseInt(fields[1]),
            .width = RequireRange("width", ParseInt(fields[2]), 1, kMaxBoardSide),
            .height = RequireRange("height", ParseInt(fields[3]), 1, kMaxBoardSide),
            .wantedColor = RequireRange("colour", ParseInt(fields[4]), 0, kColorCount - 1),
            .wantedCount = RequireRange("count", ParseInt(fields[5]), 1, std::numeric_limits<int>::max())};
}

}  // namespace

void LoadBear(LevelData& level, std::string_view text) {
    level.bearTypes = FitToBoard(level, ParseMatrixString(text), kNoBear);
    if (level.bearTypes.empty()) return;

    for (const CellCoord anchor : CellsFromBottom(level)) {
        const int index = level.IndexOf(anchor);
        const auto letter =
            static_cast<char>(std::tolower(static_cast<unsigned char>(level.bearTypes[index])));
        const auto size = GetBearSize(letter);
        // The letter was copied first because ClaimBearCells wipes the anchor too. A 'b' at row 5,
        // column 2 clears rows 5 and 4, columns 2 to 5. Anchors settled earlier lie below or to
        // the left, out of its reach.
        const bool stands = size && level.mapValue[index] != 0 && ClaimBearCells(level, anchor, *size);
        level.bearTypes[index] = stands ? letter : kNoBear;
    }
}

void LoadCake(LevelData& level) {
    level.CakeBlocks = LoadBlocks(level, ItemType::Cake);
}

void LoadFiveLayerBomb(LevelData& level) {
    level.FiveLayerBombs = LoadBlocks(level, ItemType::FiveLayerCake);
}

void LoadCoverings(LevelData& level, std::string_view text) {
    constexpr std::size_t kLongestSkippedLine = 6;
    for (const std::string_view line : ParseAnyLines(text)) {
        // Six filled fields and five commas take at least 11 characters, so a line this short
        // cannot be a covering.
        if (line.size() <= kLongestSkippedLine) continue;
        level.screenConfigData.coveringData.push_back(ParseCovering(level, line));
    }
}

}  // namespace Korvane::Vardelle::LevelSections

#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "level/model/cell_coord.h"
#include "pieces/builders/item_creator.h"

namespace Korvane::Vardelle {

/// The pieces that a level scripts for one spawner cell.
struct CellNewData {
    /// The queues, by the number of moves that must have been used before each starts.
    std::map<int, std::deque<ItemCreator>> newDatas;

    /// Takes the next piece off the earliest queue that is due; nothing when all of those are empty.
    std::optional<ItemCreator> GetCreator(int curMoveNum);
};

/// A rectangle over the board that opens once enough pieces of one colour were destroyed.
struct CoveringData {
    int rowIndex;  ///< Of its lower left cell, counted from the bottom.
    int columnIndex;
    int width;
    int height;
    int wantedColor;  ///< From 0.
    int wantedCount;

    bool operator==(const CoveringData&) const = default;
};

/// A level's scripted spawns and coverings.
struct ScreenConfigData {
    std::map<CellCoord, CellNewData> cellDatas;
    std::vector<CoveringData> coveringData;

    /// The script of a board cell, or null when the level has none for it.
    CellNewData* GetCellNewData(CellCoord cell);
};

}  // namespace Korvane::Vardelle

/*
 * Hands out a level's scripted pieces: a lookup finds the script of a cell, and each piece taken
 * from it is used up.
 */
#include "level/spawn/screen_config_data.h"

namespace Korvane::Vardelle {

std::optional<ItemCreator> CellNewData::GetCreator(int curMoveNum) {
    // The map runs from the earliest start: with queues from moves 0 and 5, move 7 empties the
    // first before it touches the second.
    for (auto& [startupMove, queue] : newDatas) {
        if (startupMove > curMoveNum || queue.empty()) continue;
        const ItemCreator spawn = queue.front();
        queue.pop_front();
        return spawn;
    }
    return std::nullopt;
}

CellNewData* ScreenConfigData::GetCellNewData(CellCoord cell) {
    const auto found = cellDatas.find(cell);
    return found == cellDatas.end() ? nullptr : &found->second;
}

}  // namespace Korvane::Vardelle

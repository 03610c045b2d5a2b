/*
 * Lookups on a level record, and the one step here that uses it up: taking a hidden piece.
 */
#include "level/model/level_data.h"

#include <algorithm>
#include <utility>

namespace Korvane::Vardelle {

bool LevelData::Contains(CellCoord cell) const {
    return cell.row >= 0 && cell.row < row && cell.column >= 0 && cell.column < column;
}

std::string LevelData::HelpCardPath() const {
    // Cuts at the first dot, so "card.png" ends in "card"; a name without a dot stays whole.
    return "Textures/help/" + helpImage.substr(0, helpImage.find('.'));
}

GameTarget* LevelData::FindTarget(GameTargetType type) {
    return const_cast<GameTarget*>(std::as_const(*this).FindTarget(type));
}

const GameTarget* LevelData::FindTarget(GameTargetType type) const {
    const auto found = std::ranges::find(gameTargetData, type, &GameTarget::type);
    // Points into the list, so it must not be kept while targets are added.
    return found == gameTargetData.end() ? nullptr : &*found;
}

ItemType LevelData::TakeHiddenItem(int index) {
    // Emptied as it is read, so a second call gives `None`.
    const ItemType hidden = std::exchange(hideConfigItemLayerData.at(index), ItemType::None);
    if (hidden == ItemType::Chocolate) {
        itemDetailedInfomation[index] = {hidden, kColorless, hideChocolateLayers[index]};
    }
    return hidden;
}

}  // namespace Korvane::Vardelle

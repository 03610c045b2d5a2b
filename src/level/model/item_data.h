#pragma once

#include <optional>

#include "pieces/item_type.h"

namespace Korvane::Vardelle {

struct MovableOilData {
    int layerNumber = 0;
};

/// What a level says of a cell's starting piece beyond its kind.
struct ItemData {
    ItemType type = ItemType::None;  ///< Set only for the kinds that need this record.
    int color = -1;                  ///< A timebomb's from 1 (-1: any), a factory's from 0, else kColorless.
    int layerNumber = -1;
    bool isOriginalRandom = false;  ///< The level left the colour to chance, so the board may change it.
    std::optional<MovableOilData> movableOil = std::nullopt;
};

/// Names a sort of piece for the tally of destroyed pieces and the task counters.
struct BaseItemData {
    int id = 0;
    int color = 0;
    int hp = 1;
};

}  // namespace Korvane::Vardelle

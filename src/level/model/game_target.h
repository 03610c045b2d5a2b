#pragma once

#include <string>

#include "pieces/item_type.h"

namespace Pellorin {

enum class GameTargetType {
    None,
    Cookie,
    Stone,
    HardStone,
    MoveStaticStone,
    Oil,
    Coconut,
    Cat,
    Jelly,
    Bear,
    Lock,
    Chocolate,
    Firefly,
    Footcloth,
    Bomb,
    Line,
    Same,
};

}  // namespace Pellorin

namespace Korvane::Vardelle {

using Pellorin::GameTargetType;

/// One thing that a level asks the player to collect.
struct GameTarget {
    GameTargetType type = GameTargetType::None;
    ItemType itemType = ItemType::None;  ///< The kind that a cat target wants.
    int color = 0;                       ///< From 1 for a cookie or cat target.
    int amount = 0;                      ///< Still wanted; the board counts it down.
    int amountReal = 0;                  ///< Kept by the board and the target panel during play,
    int amountShow = 0;                  ///< as is this.
    std::string spritePath;

    bool IsOpen() const { return amount > 0; }
    /// One less is wanted, if any is.
    void CountOne() { amount -= IsOpen() ? 1 : 0; }
};

}  // namespace Korvane::Vardelle

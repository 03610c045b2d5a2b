#pragma once

#include <array>

#include "board/core/booster_type.h"

/// What things cost, in coins.
namespace Korvane::Vardelle::Price {

inline constexpr int OutOfMove1 = 900;
inline constexpr int OutOfMove2 = 1200;
inline constexpr int OutOfMove3 = 1500;

/// Each further purchase of extra moves within one level.
inline constexpr std::array OutOfMovePrice{OutOfMove1, OutOfMove2, OutOfMove3, 1800, 2100};

inline constexpr int MagicHammer = 1200;
inline constexpr int MagicColRowBreaker = 1500;
inline constexpr int MagicSame = 500;

inline constexpr int GameBeforeItemColRow = 900;
inline constexpr int GameBeforeItemBomb = 900;
inline constexpr int GameBeforeItemRainbow = 900;

constexpr int GetMagicPrice(BoosterType type) {
    switch (type) {
        case BoosterType::SingleDestroy: return MagicHammer;
        case BoosterType::BombDestroy: return MagicColRowBreaker;
        default: return MagicSame;
    }
}

}  // namespace Korvane::Vardelle::Price

/// What the player earns, in coins.
namespace Korvane::Vardelle::CoinAward {

inline constexpr int LevelFinish = 10;
inline constexpr int WatchVideo = 30;
inline constexpr int StarChest = 30;

}  // namespace Korvane::Vardelle::CoinAward

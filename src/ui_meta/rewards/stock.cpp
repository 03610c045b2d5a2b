/*
 * Reads and writes the player's counts through a table of getter and setter pairs, so callers need
 * no branch for each kind. Both functions find their pair with `CounterOf`. Setting replaces the
 * count and does not add to it, so the caller works out the new total.
 */
#include "ui_meta/rewards/stock.h"

#include <array>

#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

using Player = GameDataManager;

struct Counter {
    int (Player::*get)() const;
    void (Player::*set)(int);
};

/// In the order of `VideoRewardType`.
constexpr std::array kCounters{
    Counter{&Player::CoinCount, &Player::SetCoinCount},
    Counter{&Player::GameBeforeItemColRowBreaker, &Player::SetGameBeforeItemColRowBreaker},
    Counter{&Player::GameBeforeItemBombBreaker, &Player::SetGameBeforeItemBombBreaker},
    Counter{&Player::GameBeforeItemRainbow, &Player::SetGameBeforeItemRainbow},
    Counter{&Player::SingleBoosterCount, &Player::SetSingleBoosterCount},
    Counter{&Player::BombBoosterCount, &Player::SetBombBoosterCount},
    Counter{&Player::SameBoosterCount, &Player::SetSameBoosterCount},
};

const Counter& CounterOf(VideoRewardType type) {
    // The table has indices 0 to 6, and `Life` is 7, so `at` throws `std::out_of_range` for it and
    // for the kinds after it. Kinds with a stock must therefore stay ahead of `Life` in the enum.
    return kCounters.at(static_cast<std::size_t>(type));
}

}  // namespace

int StockOf(VideoRewardType type) {
    return (Player::Instance().*CounterOf(type).get)();
}

void SetStockOf(VideoRewardType type, int value) {
    (Player::Instance().*CounterOf(type).set)(value);
}

}  // namespace Korvane::Vardelle

#pragma once

#include <string>

#include <gtest/gtest.h>

#include "board/board.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {

/// A board whose top row holds one move, `MatchReds`, which clears its first three cells. `second` and
/// `third` are the rows below.
inline Rows RedsOver(std::string second = "~ ~ ~ ~ ~ ~", std::string third = "~ ~ ~ ~ ~ ~") {
    return {"0 0 1 0 ~ ~", std::move(second), std::move(third), "~ ~ ~ ~ ~ ~", "~ ~ ~ ~ ~ ~"};
}

inline void MatchReds(TestGame& game) {
    game.Swipe({0, 3}, {0, 2});
}

/// One line of `TestLevel::targets`.
inline std::string Target(const std::string& name, int amount) {
    const std::string tag = "[target_" + name + "]";
    return tag + std::to_string(amount) + tag;
}

/// What the level's target at that place in its list still wants.
inline int Wanted(int index = 0) {
    return TestGame::GetBoard().Level().gameTargetData.at(index).amount;
}

inline int CountOf(ItemType type) {
    return TestGame::GetBoard().GetItemCountInBoard(type);
}

inline bool RunUntilState(TestGame& game, GameState state, double seconds = 10) {
    return game.RunUntil([state] { return TestGame::GetBoard().state == state; }, seconds);
}

}  // namespace Korvane::Vardelle

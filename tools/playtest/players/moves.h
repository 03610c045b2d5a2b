#pragma once

#include <vector>

#include "board/core/matching/match_util.h"
#include "level/model/cell_coord.h"

namespace Korvane::Vardelle {
class Board;
class LevelPlay;
}  // namespace Korvane::Vardelle

namespace Korvane::Vardelle::Playtest {

/// A swipe between two cells or, when they are the same, a double tap on a special.
struct Move {
    CellCoord from;
    CellCoord to;
    /// The shapes that it completes.
    std::vector<MatchUtil::MatchResult> shapes;

    bool IsTap() const { return from == to; }
    bool SameAs(const Move& other) const { return from == other.from && to == other.to; }
};

/// Every move that a player who knows the rules would expect the board to take.
std::vector<Move> PossibleMoves(const Board& board);

/// Makes the move with the pointer.
void Make(LevelPlay& game, const Move& move);

}  // namespace Korvane::Vardelle::Playtest

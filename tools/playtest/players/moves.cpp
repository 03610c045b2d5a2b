/*
 * Lists the swaps and taps that would do something on a board, and turns a chosen one into pointer
 * input. PossibleMoves takes one snapshot of the colours, tries neighbouring pairs of movable
 * pieces on copies of it, and keeps a pair that completes a shape or sets off a special. A kept
 * swap carries the shapes found for it.
 */
#include "playtest/players/moves.h"

#include "board/board.h"
#include "headless/game/level_play.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using MatchUtil::ColorGrid;

bool CanBeMoved(Ref<Node> node) {
    const Item* item = node ? node->item.Get() : nullptr;
    return item && item->Movable() && !item->movableOil && !item->IsMoveStaticStone() && !node->covering;
}

ColorGrid ColorsOf(const Board& board) {
    ColorGrid grid{board.RowCount, board.ColumnCount};
    for (const Ref<Node>& node : board.nodes) {
        if (node->item && node->item->Matchable() && !node->covering) {
            grid.Set(node->Coord(), node->item->color);
        }
    }
    return grid;
}

/// Whether the swap sets a special off by itself.
bool FiresSpecial(const Item& a, const Item& b) {
    if (a.IsCookieRainbow()) return b.Matchable() || b.IsCookieRainbow();
    if (b.IsCookieRainbow()) return a.Matchable();
    return (a.IsBreaker() || b.IsBreaker()) && !a.IsMonster() && !b.IsMonster();
}

/// A quick test that spares most swaps the full search: a shape needs a neighbour of its colour.
bool HasFellow(const ColorGrid& grid, CellCoord cell) {
    const int color = grid.At(cell);
    const auto [row, column] = cell;
    return color != ColorGrid::kNoColor &&
           (grid.At({row - 1, column}) == color || grid.At({row + 1, column}) == color ||
            grid.At({row, column - 1}) == color || grid.At({row, column + 1}) == color);
}

// The grid comes by value, so each trial alters its own copy and the caller's snapshot stays as it
// was.
std::vector<MatchUtil::MatchResult> ShapesAfterSwap(ColorGrid grid, CellCoord a, CellCoord b) {
    const int colorOfA = grid.At(a);
    grid.Set(a, grid.At(b));
    grid.Set(b, colorOfA);
    if (!HasFellow(grid, a) && !HasFellow(grid, b)) return {};
    return MatchUtil::GetMatchResult(std::move(grid));
}

}  // namespace

std::vector<Move> PossibleMoves(const Board& board) {
    const ColorGrid colors = ColorsOf(board);
    std::vector<Move> moves;
    for (const Ref<Node>& node : board.nodes) {
        if (!CanBeMoved(node)) continue;
        const Item& item = *node->item;
        // A breaker goes off without a partner, so it is listed as a move onto its own cell. A
        // rainbow gets no tap and enters the list through swaps alone.
        if (item.IsBreaker() && !item.IsCookieRainbow()) moves.push_back({node->Coord(), node->Coord()});

        // Left and top are left out because the outer loop meets those pairs from their other
        // cell; adding them would list swaps twice.
        for (const Ref<Node>& other : {node->RightNeighbor(), node->BottomNeighbor()}) {
            if (!CanBeMoved(other) || !Board::CanSwap(item, *other->item)) continue;
            Move move{node->Coord(), other->Coord(), ShapesAfterSwap(colors, node->Coord(), other->Coord())};
            if (!move.shapes.empty() || FiresSpecial(item, *other->item)) moves.push_back(std::move(move));
        }
    }
    return moves;
}

void Make(LevelPlay& game, const Move& move) {
    if (move.IsTap()) return game.DoubleTapCell(move.from);
    game.Swipe(move.from, move.to);
}

}  // namespace Korvane::Vardelle::Playtest

/*
 * Finds a playable move by laying fixed shapes over the cells instead of trying out swaps.
 * OpenItem and CanBeMoved drop hidden or fixed pieces, and the two colour searches hand what
 * remains to FirstMatch, which tests one pattern table for one colour around one cell. Colours run
 * from 1 to kColorCount and the first hit ends a search, so low colours and early cells win. The
 * board is only read, and an empty list means that no pattern fitted.
 */
#include "board/core/matching/move_search.h"

#include <array>

#include "board/board.h"
#include "engine/core/ranges.h"
#include "level/cells/node.h"
#include "level/model/cell_coord.h"
#include "pieces/item.h"

namespace Korvane::Vardelle::MoveSearch {
namespace {

using Items = std::vector<Ref<Item>>;

constexpr CellCoord kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};

/// The piece at `mover` is swapped into the scanned cell and completes a shape with those at `fixed`.
/// All are offsets from the scanned cell.
template <std::size_t kFixed>
struct Pattern {
    CellCoord mover;
    std::array<CellCoord, kFixed> fixed;
};

// For kLeft this gives {0, -1} and {0, -2}, the two nearest cells on that side.
constexpr std::array<CellCoord, 2> TwoTowards(CellCoord step) {
    return {step, {2 * step.row, 2 * step.column}};
}

// In the first eight the mover comes in from beside the line, in the last four along it. With
// {kDown, TwoTowards(kLeft)} the piece at {1, 0} moves up into {0, 0} and joins those at {0, -1}
// and {0, -2}.
constexpr std::array<Pattern<2>, 12> kLinePatterns{{
    {kDown, TwoTowards(kLeft)},
    {kUp, TwoTowards(kLeft)},
    {kDown, TwoTowards(kRight)},
    {kUp, TwoTowards(kRight)},
    {kRight, TwoTowards(kUp)},
    {kRight, TwoTowards(kDown)},
    {kLeft, TwoTowards(kUp)},
    {kLeft, TwoTowards(kDown)},
    {kLeft, TwoTowards(kRight)},
    {kRight, TwoTowards(kLeft)},
    {kUp, TwoTowards(kDown)},
    {kDown, TwoTowards(kUp)},
}};

// The scanned cell is the lower right corner of the square in the first two and the lower left in
// the third; `fixed` holds the other three corners.
constexpr std::array<Pattern<3>, 3> kSquarePatterns{{
    {kRight, {kLeft, {-1, -1}, kUp}},
    {kDown, {kLeft, {-1, -1}, kUp}},
    {kDown, {kRight, {-1, 1}, kUp}},
}};

/// The mover lands between two pieces.
constexpr std::array<Pattern<2>, 4> kGapPatterns{{
    {kLeft, {kUp, kDown}},
    {kRight, {kUp, kDown}},
    {kUp, {kLeft, kRight}},
    {kDown, {kLeft, kRight}},
}};

/// The piece at an offset from `from`, unless a covering hides it.
Ref<Item> OpenItem(const Board& board, const Node& from, CellCoord offset = {}) {
    const Ref<Node> node = board.GetNode(from.i + offset.row, from.j + offset.column);
    return node && node->CanJoinMatching() ? node->item : nullptr;
}

// Accepts an empty handle, so the result of OpenItem can be passed straight in.
bool CanBeMoved(Ref<Item> item) {
    return item && item->Movable() && !item->movableOil;
}

// The scanned piece is the one pushed out of its cell, so its own colour is not compared. The
// result starts with the mover, followed by the fixed pieces in pattern order.
template <std::size_t kFixed, std::size_t kCount>
Items FirstMatch(const Board& board, const Item& scanned, int color,
                 const std::array<Pattern<kFixed>, kCount>& patterns) {
    const auto pieceOfColor = [&](CellCoord offset) {
        const Ref<Item> item = OpenItem(board, *scanned.node, offset);
        return item && item->color == color && item->Matchable() ? item : nullptr;
    };
    for (const Pattern<kFixed>& pattern : patterns) {
        const Ref<Item> mover = pieceOfColor(pattern.mover);
        if (!CanBeMoved(mover) || !Board::CanSwap(scanned, *mover)) continue;

        Items items{mover};
        for (const CellCoord offset : pattern.fixed) items.push_back(pieceOfColor(offset));
        // A wrong colour, an empty cell and a covered one all come back as null, so a single null
        // means that the shape is incomplete.
        if (!Holds(items, nullptr)) return items;
    }
    return {};
}

}  // namespace

Items FindHintItems(const Board& board) {
    Items scanned;
    for (const Ref<Node>& node : board.nodes) {
        const Ref<Item> item = OpenItem(board, *node);
        if (!CanBeMoved(item) || !item->Matchable()) continue;
        // A special that can go off needs no partner, so it is returned alone, before any colour
        // is tried.
        if (item->IsBreaker() && item->Destroyable()) return {item};
        scanned.push_back(item);
    }

    for (int color = 1; color <= kColorCount; ++color) {
        for (const Ref<Item>& item : scanned) {
            Items found = FirstMatch(board, *item, color, kLinePatterns);
            if (found.empty()) found = FirstMatch(board, *item, color, kSquarePatterns);
            if (found.empty()) found = FirstMatch(board, *item, color, kGapPatterns);
            if (!found.empty()) return found;
        }
    }
    return {};
}

// Unlike FindHintItems, this does not ask that the scanned piece be Matchable, and it leaves out
// the squares.
Items GetHintByColor(const Board& board) {
    for (int color = 1; color <= kColorCount; ++color) {
        for (int column = 0; column < board.ColumnCount; ++column) {
            for (const Ref<Node>& node : board.GetColumnNodes(column)) {
                const Ref<Item> item = OpenItem(board, *node);
                if (!CanBeMoved(item)) continue;
                Items found = FirstMatch(board, *item, color, kLinePatterns);
                if (found.empty()) found = FirstMatch(board, *item, color, kGapPatterns);
                if (!found.empty()) return found;
            }
        }
    }
    return {};
}

Items GetHintByRainbow(const Board& board) {
    for (const Ref<Node>& node : board.nodes) {
        const Ref<Item> rainbow = OpenItem(board, *node);
        if (!CanBeMoved(rainbow) || !rainbow->IsCookieRainbow()) continue;
        for (const CellCoord side : {kLeft, kUp, kRight, kDown}) {
            const Ref<Item> partner = OpenItem(board, *node, side);
            // CanBeMoved has to come first, because it also rejects an empty neighbour.
            if (CanBeMoved(partner) && (partner->Matchable() || partner->IsCookieRainbow()) &&
                Board::CanSwap(*rainbow, *partner)) {
                return {rainbow, partner};
            }
        }
    }
    return {};
}

Items GetHintByColRowBomb(const Board& board) {
    for (const Ref<Node>& node : board.nodes) {
        const Ref<Item> item = OpenItem(board, *node);
        if (CanBeMoved(item) && (item->IsBombBreaker() || item->IsColOrRowBreaker())) return {item};
    }
    return {};
}

}  // namespace Korvane::Vardelle::MoveSearch

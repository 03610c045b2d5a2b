/*
 * Answers which cells and pieces lie where, and whether a bar stands between two cells. The cell
 * queries hand a test to one shared filter, while the piece queries walk `nodes` themselves and
 * skip cells without a piece. Nothing is cached: a query scans the whole list again and its result
 * keeps the order of `nodes`.
 */
#include <algorithm>
#include <cstdlib>

#include "board/board.h"
#include "engine/core/ranges.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

/// The cells that `wanted` picks, row by row from the top.
template <class Predicate>
std::vector<Ref<Node>> NodesWhere(const Board& board, Predicate wanted) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : board.nodes) {
        if (wanted(*node)) found.push_back(node);
    }
    return found;
}

}  // namespace

std::vector<Ref<Node>> Board::GetColumnNodes(int column) const {
    return NodesWhere(*this, [column](const Node& node) { return node.j == column; });
}

std::vector<Ref<Node>> Board::GetRowNodes(int row) const {
    return NodesWhere(*this, [row](const Node& node) { return node.i == row; });
}

// The range is measured by row and by column separately, so the area is a square with the centre
// included: range 1 gives 9 cells inside the board, and fewer at an edge.
std::vector<Ref<Node>> Board::GetAroundNodes(const Node& node, int range) const {
    return NodesWhere(*this, [&](const Node& other) {
        return std::abs(other.i - node.i) <= range && std::abs(other.j - node.j) <= range;
    });
}

// Rows and columns are added here, so radius 1 gives the centre and its four direct neighbours,
// and radius 2 gives 13 cells inside the board.
std::vector<Ref<Node>> Board::GetDiamondNodes(const Node& node, int radius) const {
    return NodesWhere(*this, [&](const Node& other) {
        return std::abs(other.i - node.i) + std::abs(other.j - node.j) <= radius;
    });
}

std::vector<Ref<Item>> Board::GetListItem() const {
    std::vector<Ref<Item>> items;
    for (const Ref<Node>& node : nodes) {
        if (node->item) items.push_back(node->item);
    }
    return items;
}

std::vector<Ref<Item>> Board::GetItems(ItemType type) const {
    std::vector<Ref<Item>> items = GetListItem();
    std::erase_if(items, [type](const Ref<Item>& item) { return item->type != type; });
    return items;
}

int Board::GetItemCountInBoard(ItemType type) const {
    // The parameter itself serves as a span of one element, which is valid because it outlives the
    // call.
    return GetItemCountInBoard({&type, 1});
}

int Board::GetItemCountInBoard(std::span<const ItemType> types) const {
    return static_cast<int>(std::ranges::count_if(
        nodes, [types](const Ref<Node>& node) { return node->item && Holds(types, node->item->type); }));
}

// Both pieces must have a node, and their cells are taken to be neighbours without a test. The
// shared edge can be barred from either cell, so both sides are read. For a at row 2 and b at row
// 3 of one column, these are the bottom bar of a and the top bar of b.
bool Board::CanSwap(const Item& item1, const Item& item2) {
    const Node& a = *item1.node;
    const Node& b = *item2.node;
    if (a.i == b.i) return a.j < b.j ? !a.rightBar && !b.leftBar : !a.leftBar && !b.rightBar;
    return a.i < b.i ? !a.bottomBar && !b.topBar : !a.topBar && !b.bottomBar;
}

}  // namespace Korvane::Vardelle

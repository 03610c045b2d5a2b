// The shapes that run through one cell. The board finds its matches on a grid of its own; these serve the
// start of a level, and choose where a swap leaves its special.

#include <algorithm>
#include <array>

#include "engine/core/ranges.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

using Items = std::vector<Ref<Item>>;

// `Neighbor` takes the row offset first, so {0, 1} steps one column along a row.
constexpr CellCoord kAlongRow{0, 1};
constexpr CellCoord kAlongColumn{1, 0};

/// The piece of `node`, then the unbroken line of those that `joins` admits on either side, nearest first.
template <class Predicate>
Items LineThrough(const Node& node, CellCoord axis, Predicate joins) {
    // The cell's own piece goes in without passing `joins`, so the caller must have checked that
    // it exists and may match.
    Items line{node.item};
    for (const int side : {-1, 1}) {
        // Distances run -1, -2 and on, then 1, 2 and on. With two fitting pieces before the cell
        // and one after, the result is own, -1, -2, +1. The first misfit ends a side, so pieces
        // beyond a gap don't count.
        for (int distance = side;; distance += side) {
            const Ref<Node> next = node.Neighbor(axis.row * distance, axis.column * distance);
            if (!next || !next->item || next->item->color != node.item->color || !joins(*next->item)) break;
            line.push_back(next->item);
        }
    }
    return line;
}

bool RestsAndMatches(const Item& item) {
    return item.Matchable() && !item.dropping;
}

// Stricter than `RestsAndMatches`: the search for specials also leaves out pieces that are being
// destroyed, which `Node::FindMatches` accepts.
bool IsUntouched(const Item& item) {
    return RestsAndMatches(item) && !item.destroying && !item.destroyingRainbow;
}

Items FindMatchesAlong(const Node& node, CellCoord axis) {
    if (!node.item || !node.item->Matchable() || node.item->toBeDestroy) return {};
    // A matchable piece that is falling or being destroyed yields a line of itself alone. That is
    // too short for a bomb or a breaker, but still counts where a length of 1 is enough.
    return IsUntouched(*node.item) ? LineThrough(node, axis, IsUntouched) : Items{node.item};
}

Items FindMatchesRow(const Node& node) {
    return FindMatchesAlong(node, kAlongRow);
}

Items FindMatchesColumn(const Node& node) {
    return FindMatchesAlong(node, kAlongColumn);
}

void Join(Items& items, const Items& more) {
    for (const Ref<Item>& item : more) {
        if (!Holds(items, item)) items.push_back(item);
    }
}

/// The row and the column through `node`, each if it has that many pieces.
Items LinesOfAtLeast(const Node& node, std::size_t length) {
    // Each line is measured alone and the shared piece is kept once. A row of 5 crossing a column
    // of 3 gives 5 pieces for a length of 5, and 7 for a length of 1.
    Items items;
    for (const Items& line : {FindMatchesRow(node), FindMatchesColumn(node)}) {
        if (line.size() >= length) Join(items, line);
    }
    return items;
}

Items GetMatchesSame(const Node& node) {
    return LinesOfAtLeast(node, 5);
}

Items GetMatchesColRow(const Node& node) {
    return LinesOfAtLeast(node, 4);
}

// Finds an L, T or cross even when the lines don't meet at `node`. If `node` is the left end of a
// row of 3 and a column of 3 runs through the right end, the result is 3 + 3 - 1 = 5 pieces. The
// second pass starts from the column instead.
Items GetMatchesBomb(const Node& node) {
    for (const auto& [along, across] :
         {std::pair{&FindMatchesRow, &FindMatchesColumn}, std::pair{&FindMatchesColumn, &FindMatchesRow}}) {
        Items line = along(node);
        if (line.size() < 3) continue;
        for (const Ref<Item>& member : line) {
            const Items crossing = across(*member->node);
            if (crossing.size() < 3) continue;
            // This grows the list that the loop is walking, so the function must return straight
            // afterwards.
            Join(line, crossing);
            return line;
        }
    }
    return {};
}

/// A square with `node` at a corner, and the lines through each of its cells.
Items GetMatchesButterfly(const Node& node) {
    // Uses the piece unchecked; `SetCombineType` has made sure that there is one.
    const Item& own = *node.item;
    if (!RestsAndMatches(own) || own.toBeDestroy) return {};
    // A piece already due to become a butterfly can't help to make another.
    const auto joins = [&own](Ref<Node> cell) {
        const Item* other = cell ? cell->item.Get() : nullptr;
        return other && other->color == own.color && RestsAndMatches(*other) && !other->toBeDestroy &&
               !IsButterfly(other->next);
    };

    // Rows count downwards, so {1, -1} is the square to the lower left. The first square that fits
    // wins.
    for (const auto [down, right] : {CellCoord{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}) {
        const std::array others{node.Neighbor(down, 0), node.Neighbor(down, right), node.Neighbor(0, right)};
        if (!std::ranges::all_of(others, joins)) continue;
        // A length of 1 brings in whole lines, so pieces beyond the square join the shape. A row
        // of 3 over a row of 2 gives all 5.
        Items items = LinesOfAtLeast(node, 1);
        for (const Ref<Node>& cell : others) Join(items, LinesOfAtLeast(*cell, 1));
        return items;
    }
    return {};
}

bool LeavesNothing(Ref<Item> item) {
    return item->next == ItemType::None;
}

void MarkRainbow(Ref<Item> swapped, const Items& shape) {
    // One rainbow for each shape: if a piece already carries it, a second call changes nothing.
    if (std::ranges::any_of(shape, [](Ref<Item> item) { return item->next == ItemType::CookieRainbow; })) {
        return;
    }

    // A bomb's cell is needed for its own return.
    const auto canHold = [](Ref<Item> item) { return LeavesNothing(item) && !item->IsBombBreaker(); };
    // The swapped piece is preferred, then the first in the shape that can hold the rainbow. If
    // none can, no rainbow is set.
    if (canHold(swapped)) return swapped->SetNext(ItemType::CookieRainbow);
    const auto holder = std::ranges::find_if(shape, canHold);
    if (holder != shape.end()) (*holder)->next = ItemType::CookieRainbow;
}

}  // namespace

// With no direction given, the row is tried first and the column only if the row is too short. The
// two are never joined.
Items Node::FindMatches(FindDirection direction, int matches) const {
    if (!item || !RestsAndMatches(*item)) return {};
    for (const FindDirection along : {FindDirection::Row, FindDirection::Colum}) {
        if (direction != FindDirection::None && direction != along) continue;
        Items line =
            LineThrough(*this, along == FindDirection::Row ? kAlongRow : kAlongColumn, RestsAndMatches);
        if (std::ssize(line) >= matches) return line;
    }
    return {};
}

void Node::SetCombineType() const {
    if (!item) return;
    const auto mark = [this](const Items& shape, ItemType special) {
        // A shape in which some piece already leaves a special gets no other, so marking the same
        // shape from a second cell adds nothing.
        if (std::ranges::all_of(shape, LeavesNothing)) item->SetNext(special);
    };

    // Shapes are tried from the rarest down, because a line of 5 would also pass as a line of 4.
    // Once a shape is found the later ones are skipped, even if no mark could be set.
    if (const Items five = GetMatchesSame(*this); !five.empty()) {
        MarkRainbow(item, five);
    } else if (const Items crossing = GetMatchesBomb(*this); !crossing.empty()) {
        mark(crossing, item->GetBombBreaker());
    } else if (const Items square = GetMatchesButterfly(*this); !square.empty()) {
        mark(square, item->GetButterflyBreaker());
    } else if (const Items four = GetMatchesColRow(*this); !four.empty()) {
        // The breaker clears across the line that made it.
        const bool inRow = four[1]->node->i == i;
        // `four[0]` is this cell's own piece, which lies on both lines, so the next piece has to
        // tell the direction. Only one line can reach 4 here, since two would have been taken as a
        // crossing.
        mark(four, item->GetColRowBreaker(inRow ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
    }
}

}  // namespace Korvane::Vardelle

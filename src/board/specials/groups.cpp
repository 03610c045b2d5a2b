// Destroys a matched group, and decides which special it leaves behind and where.

#include <algorithm>
#include <optional>

#include "board/board.h"
#include "board/specials/synthesis.h"
#include "engine/core/ranges.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

using Group = std::vector<Ref<Item>>;

/// Drops the pieces that went while the group waited, and says whether any is left.
bool DropGonePieces(Group& group) {
    std::erase(group, nullptr);
    return !group.empty();
}

int PointsOf(const Group& group) {
    return static_cast<int>(group.size() * group.size());
}

Ref<Item> FirstOf(const Group& group, auto fits) {
    const auto found = std::ranges::find_if(group, fits);
    return found == group.end() ? nullptr : *found;
}

Ref<Item> PromisedPiece(const Group& group) {
    return FirstOf(group, [](Ref<Item> piece) { return piece->next != ItemType::None; });
}

/// The piece that the player moved into the group, unless that is a special, which goes off instead.
Ref<Item> SwappedPlainPiece(const Board& board, const Group& group) {
    const Ref<Item> swapped = FirstOf(
        group, [&board](Ref<Item> piece) { return piece == board.swapItem1 || piece == board.swapItem2; });
    return swapped && !swapped->IsBreaker() ? swapped : nullptr;
}

void SortByCell(Group& group) {
    std::ranges::sort(group, {}, [](Ref<Item> piece) { return piece->node->OrderOnBoard(); });
}

/// The first row or column that holds more than one of the group's pieces.
std::optional<int> FirstSharedLine(const Group& group, int Node::*line) {
    const auto lineOf = [line](Ref<Item> piece) { return *piece->node.*line; };
    for (const Ref<Item> piece : group) {
        if (std::ranges::count(group, lineOf(piece), lineOf) > 1) return lineOf(piece);
    }
    return std::nullopt;
}

/// The cell where the arms of an L, a T or a cross meet, or an empty handle.
Ref<Node> GetBombCombineCenter(const Board& board, const Group& group) {
    const std::optional<int> row = FirstSharedLine(group, &Node::i);
    const std::optional<int> column = FirstSharedLine(group, &Node::j);
    return row && column ? board.GetNode(*row, *column) : nullptr;
}

// Each of these picks the piece that becomes the group's special, and tells it so.

void PromiseLineBreaker(const Board& board, Group& group) {
    if (group.size() < 2) return;
    Ref<Item> chosen = SwappedPlainPiece(board, group);
    if (!chosen) {
        SortByCell(group);
        chosen = group[group.size() / 2];
    }
    // The breaker runs across the line that made it.
    const Vec3 along = group[0]->node->WorldPosition() - group[1]->node->WorldPosition();
    chosen->SetNext(chosen->GetColRowBreaker({along.y, along.x, 0}));
}

void PromiseButterfly(const Board& board, Group& group) {
    const Ref<Item> swapped = board.swapItem1 && board.swapItem2 ? SwappedPlainPiece(board, group) : nullptr;
    Item& chosen = swapped ? *swapped : *group.front();
    chosen.SetNext(chosen.GetButterflyBreaker());
}

void PromiseBomb(const Board& board, Group& group) {
    const Ref<Node> center = GetBombCombineCenter(board, group);
    // With the group's own piece gone from there, a stranger may have fallen into the cell.
    if (center && Holds(group, center->item)) {
        center->item->SetNext(center->item->GetBombBreaker());
    }
}

void PromiseRainbow(const Board& board, Group& group) {
    for (const Ref<Item> swapped : {board.swapItem1, board.swapItem2}) {
        if (Holds(group, swapped)) return swapped->SetNext(ItemType::CookieRainbow);
    }
    SortByCell(group);
    group[(group.size() - 1) / 2]->SetNext(ItemType::CookieRainbow);
}

/// What sets one shape's way of making a special apart from the others'.
struct Recipe {
    void (*promise)(const Board&, Group&);
    /// May be null.
    void (*show)(std::span<const Ref<Item>>, const Item& heir);
};

void Combine(Board& board, Group group, const Recipe& recipe, bool addChargePoint) {
    if (!DropGonePieces(group)) return;
    board.FootclothProgressInFindMatches(group);

    // The swap that made the group has as a rule chosen already.
    if (!PromisedPiece(group)) recipe.promise(board, group);
    const Ref<Item> heir = PromisedPiece(group);
    const Vec3 combinePos = (heir ? heir : group.front())->Object().Position();
    if (heir && recipe.show) recipe.show(group, *heir);

    for (const Ref<Item> piece : group) {
        piece->DestroyByCombine(combinePos, false);
        piece->SetToSecondBomb();
    }
    board.GiftboxCounterDown(combinePos);
    board.AddScore(PointsOf(group));
    if (addChargePoint) board.AddChargePoint(PointsOf(group), combinePos);
}

}  // namespace

void Board::DestroyMatchesNormal(Group items) {
    if (!DropGonePieces(items)) return;
    FootclothProgressInFindMatches(items);
    for (const Ref<Item> piece : items) {
        piece->SetToSecondBomb();
        piece->Destroy(false, true);
    }
    AddScore(PointsOf(items));
}

void Board::DestroyMatchesColRow(Group items, bool addChargePoint) {
    Combine(*this, std::move(items), {PromiseLineBreaker, ShowLineSynthesis}, addChargePoint);
}

void Board::DestroyMatchesButterfly(Group items, bool addChargePoint) {
    Combine(*this, std::move(items), {PromiseButterfly, nullptr}, addChargePoint);
}

void Board::DestroyMatchesBomb(Group items, bool addChargePoint) {
    Combine(*this, std::move(items), {PromiseBomb, ShowBombSynthesis}, addChargePoint);
}

void Board::DestroyMatchesSame(Group items, bool addChargePoint) {
    Combine(*this, std::move(items), {PromiseRainbow, ShowLineSynthesis}, addChargePoint);
}

}  // namespace Korvane::Vardelle

// The detection pass: finds the shapes on the board, queues them, and settles the player's swap.

#include <algorithm>

#include "board/board.h"
#include "board/core/matching/match_util.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

using Items = std::vector<Ref<Item>>;

/// Pieces of waiting groups are on the grid too, so that they can grow into a stronger shape.
MatchUtil::ColorGrid ColorsOf(const Board& board) {
    MatchUtil::ColorGrid grid{board.RowCount, board.ColumnCount};
    for (const Ref<Node>& node : board.nodes) {
        const Item* item = node->item.Get();
        if (!item || !node->CanJoinMatching() || !item->Matchable()) continue;
        // Pieces that fall or are on their way out get no colour, so no shape can include them.
        if (item->destroying || item->dropping || item->destroyingRainbow || item->toBeDestroy) continue;
        grid.Set(node->Coord(), item->color);
    }
    return grid;
}

Items ItemsOf(const Board& board, const MatchUtil::MatchResult& shape) {
    Items items;
    for (const auto* points : {&shape.matchedPoints, &shape.matchedExpandPoints}) {
        // The piece isn't tested for null: shapes are built from coloured cells, and `ColorsOf`
        // colours a cell only when it holds a piece. A cell can appear twice when the expansions
        // of two matched cells meet.
        for (const CellCoord cell : *points) items.push_back(board.GetNode(cell)->item);
    }
    return items;
}

void MarkDisableProperties(const MatchedItmes& group, bool reserved) {
    for (const Ref<Item>& item : group.items) {
        // A piece already being destroyed isn't reserved, but releasing a group clears the flags
        // of every piece it has.
        if (!item || (reserved && item->destroying)) continue;
        item->disableFilldown = item->disableMatch = item->disableSwap = item->disableDestroy = reserved;
    }
}

/// Takes the weaker groups that share a piece with `group` off the queue, and says whether there were any.
bool ReplaceWeakerGroups(std::vector<MatchedItmes>& queue, const MatchedItmes& group) {
    const auto removed = std::erase_if(queue, [&group](const MatchedItmes& waiting) {
        const auto inWaiting = [&waiting](Ref<Item> item) { return Holds(waiting.items, item); };
        // Strength is the numeric order of `MatchedType`, so its values must rise from weak to
        // strong. Equal strength doesn't replace, and a group made by a swap is never taken off.
        const bool replaced = waiting.matchedType < group.matchedType && !waiting.isMatchedBySwap &&
                              std::ranges::any_of(group.items, inWaiting);
        // Without the release, pieces found only in the removed group would stay locked with no
        // group left to resolve them.
        if (replaced) MarkDisableProperties(waiting, false);
        return replaced;
    });
    return removed > 0;
}

void AddToDestroyQueue(std::vector<MatchedItmes>& queue, MatchedItmes group) {
    // `disableMatch` serves as the mark of a piece that already waits in the queue.
    const bool alreadyQueued =
        std::ranges::any_of(group.items, [](Ref<Item> item) { return item->disableMatch; });
    // Waiting pieces remain on the colour grid, so a later pass finds the same shape again; this
    // line drops the repeat. A group made by the swap goes in regardless.
    if (alreadyQueued && !group.isMatchedBySwap && !ReplaceWeakerGroups(queue, group)) return;

    // The reservation must follow the replacement above, which unlocks the pieces that both groups
    // share.
    MarkDisableProperties(group, true);
    queue.push_back(std::move(group));
}

/// Two specials of which neither can match or fire yet: an armed bomb with a rainbow or with another.
bool IsHeldPair(Ref<Item> a, Ref<Item> b) {
    const auto held = [](Ref<Item> item) { return item && item->IsBreaker() && !item->Matchable(); };
    // Two rainbows are excepted, so they don't hold up the pass.
    return held(a) && held(b) && !(a->IsRainbowBreaker() && b->IsRainbowBreaker());
}

/// Whether the swap sets off a special, and so counts as a move without a match.
bool IsSpecialPair(Ref<Item> first, Ref<Item> second) {
    const auto special = [](Ref<Item> item) { return item && item->IsBreaker(); };
    if (!special(first) && !special(second)) return false;
    // A special exchanged with an empty cell also counts. From here on both pieces exist.
    if (!first || !second) return true;

    const auto inert = [](const Item& item, const Item& other) {
        return item.IsMonster() || (item.IsCoconut() && other.IsCookieRainbow());
    };
    return !second->movableOil && !inert(*first, *second) && !inert(*second, *first);
}

void SpendMove(Board& board) {
    board.SetMoveLeft(board.MoveLeft() - 1);
    ++board.MoveUsed;
    board.needProcessMonster = board.needProcessChocolate = board.canRoadMove = true;
    board.UpdateTimebomb();
}

}  // namespace

void Board::SetNeedFindMatches(bool value) {
    // No request is stored: true runs the whole pass at once and false does nothing.
    if (value) DestroyMatchesProcessUnitTest();
}

void Board::SetLastSwapItems(Ref<Item> item, Ref<Item> swapItem) {
    // This only records the swap. The next pass that gets past its first line marks the groups it
    // made and then settles it.
    swapItem1 = item;
    swapItem2 = swapItem;
    destroyCombo = 0;
    NeedProcessSwapResult = true;
}

void Board::DestroyMatchesProcessUnitTest() {
    // Returning here leaves `NeedProcessSwapResult` set, so the swap isn't lost but settled by a
    // later pass.
    if (inBigCross || IsHeldPair(swapItem1, swapItem2)) return;

    for (const MatchUtil::MatchResult& shape : MatchUtil::GetMatchResult(ColorsOf(*this))) {
        Items items = ItemsOf(*this, shape);
        const bool bySwap = Holds(items, swapItem1) || Holds(items, swapItem2);
        // The shape's type is converted by number, so `MatchType` and `MatchedType` must keep
        // matching values.
        AddToDestroyQueue(matchedItmes,
                          {static_cast<MatchedType>(shape.matchType), std::move(items), Time::Now(), bySwap});
    }
    // Settling comes after the loop because `SettleSwap` learns of a match from the `disableMatch`
    // flags that queueing sets. Clearing the request as it is read settles a swap once.
    if (std::exchange(NeedProcessSwapResult, false)) SettleSwap();
}

void Board::ResetSwapItems() {
    if (swapItem1) swapItem1->Reset();
    if (swapItem2) swapItem2->Reset();
}

void Board::SettleSwap() {
    const Ref<Item> first = swapItem1;
    const Ref<Item> second = swapItem2;
    const bool specialPair = IsSpecialPair(first, second);
    const bool matched = (first && first->disableMatch) || (second && second->disableMatch);
    // A swap that neither matches nor sets off a special costs no move.
    if (specialPair || matched) SpendMove(*this);

    if (first && second && (first->swapItem || second->swapItem)) {
        Item& mover = first->swapItem ? *first : *second;
        // Two plain pieces that match give `matched` true and `specialPair` false, so the swap
        // stands. Without a match both are false, it doesn't stand, and the mover is told so.
        const bool stands = !specialPair && (matched || first->IsBreaker() || second->IsBreaker());
        mover.SwapActionDelayProcess(specialPair, stands);
        if (stands) ResetSwapItems();
    } else {
        ResetSwapItems();
    }
    // If these stayed set, a later group with one of the pieces would be taken for the work of
    // this swap and skip its wait.
    swapItem1 = swapItem2 = nullptr;
}

}  // namespace Korvane::Vardelle

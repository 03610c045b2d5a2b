// After each swap that spends a move, every monster changes places with the piece above it.

#include <algorithm>

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/anim/clips/animator.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kTickSeconds = 0.2f;
constexpr float kPollSeconds = 0.1f;
constexpr float kClimbSeconds = 0.35f;

bool CanExcuteMonsterProcess(const Board& board) {
    return !board.HasItemSwapping() && !board.HasItemDestroying() && !board.HasItemDropping();
}

/// Nothing climbs into a covering or out of one.
Ref<Item> GetCanSwapUpperItem(Ref<Item> monster) {
    if (!monster || monster->destroying || monster->node->HasUpperSymbol()) return nullptr;
    // The search goes up the column and ends at the first cell without a piece.
    for (Ref<Node> above = monster->node->TopNeighbor(); above && above->item; above = above->TopNeighbor()) {
        const Ref<Item> piece = above->item;
        if (piece->Movable() && !piece->IsMonster() && !above->HasUpperSymbol()) return piece;
        // A cell that can hold pieces, but whose piece cannot be swapped, blocks the way. A cell
        // that cannot hold them is looked past.
        if (above->CanStoreItem()) break;
    }
    return nullptr;
}

// The piece already belongs to its new cell, and slides from where it is drawn to that cell's rest
// position. Both flags stay up until it arrives.
Tween& SlideIntoCell(Item& piece) {
    piece.swapping = true;
    return TweenLocalMove(piece.Object(), Item::kRestPosition, kClimbSeconds)
        .SetEase(Ease::InSine)
        .OnComplete(&piece, [&piece] { piece.swapping = piece.prepareToMove = false; });
}

void ClimbOver(Item& monster, Item& piece) {
    monster.goSprite->Get<Animator>()->SetTrigger("Jump");
    // SwapItem takes its partner from this field, so it is set just before the call and cleared
    // right after.
    monster.swapItem = piece;
    monster.SwapItem();
    monster.swapItem = nullptr;

    Board& board = monster.GetBoard();
    SlideIntoCell(monster);
    // Both slides take the same time, so one request for matches, from the piece that came down,
    // is enough.
    SlideIntoCell(piece).OnComplete(&board, [&board] { board.SetNeedFindMatches(true); });
}

Routine MoveMonster(Ref<Board> board) {
    std::vector<Ref<Item>> monsters = board->GetItems(ItemType::Monster);
    // The greatest row, which is the lowest, goes first. Of two monsters stacked in rows 4 and 5,
    // the one in 5 is blocked by the other and stays, and then the one in 4 climbs.
    std::ranges::stable_sort(monsters, std::greater{}, [](Ref<Item> monster) { return monster->node->i; });
    // All are marked before the first one moves, because the loop below may wait. The mark goes
    // when a slide ends or when no climb is possible.
    for (const Ref<Item>& monster : monsters) monster->prepareToMove = true;

    for (const Ref<Item>& monster : monsters) {
        Ref<Item> upper = GetCanSwapUpperItem(monster);
        while (upper && (IsInMotion(*monster) || IsInMotion(*upper))) {
            co_await WaitSeconds{kPollSeconds};
            // The column may change during the wait, so the partner is looked up again. The lookup
            // also returns null for a monster that has died, which ends the loop.
            upper = GetCanSwapUpperItem(monster);
        }
        if (upper) {
            ClimbOver(*monster, *upper);
        } else if (monster) {
            monster->prepareToMove = false;
        }
    }
}

}  // namespace

bool Board::IsClimbDue() const {
    return HasMonster && needProcessMonster && !Monsters.empty();
}

void Board::MonsterProcess() {
    monsterProcessTimer -= Time::Delta();
    if (monsterProcessTimer > 0) return;
    monsterProcessTimer = kTickSeconds;
    // needProcessMonster stays set when the board is busy, so the climb is put off to a later tick
    // and not lost.
    if (!IsClimbDue() || !CanExcuteMonsterProcess(*this) || HasItemCanFill()) return;

    // Cleared before the routine starts, or the next tick could start a second one over it.
    needProcessMonster = false;
    StartRoutine(MoveMonster(this));
}

}  // namespace Korvane::Vardelle

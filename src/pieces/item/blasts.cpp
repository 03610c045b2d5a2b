#include "board/board.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_parameters.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kBombRange = 1;
constexpr int kBigBombRange = 2;

/// What a piece does when no swap has given it an effect.
void BlastByKind(Item& piece, int bombRange) {
    if (IsColumnBreaker(piece.type)) return piece.ColumnDestroyInSelfPosition(piece.color);
    if (IsRomBreaker(piece.type)) return piece.RowDestroyInSelfPosition(piece.color);
    if (piece.IsBombBreaker()) return piece.BombDestory(bombRange);
    if (piece.IsButterfly()) return piece.GetBoard().DestroyButterfly(piece, ButterflyCargo::Nothing);
    if (piece.IsCookie()) AudioManager::Instance().PlaySoundCombo(0);
}

void BigColumDestroy(Node& cell, int color) {
    for (const int offset : {-1, 0, 1}) cell.ColumnDestroy(cell.j + offset, cell.i, color);
}

void BigRowDestroy(Node& cell, int color) {
    for (const int offset : {-1, 0, 1}) cell.RowDestroy(cell.i + offset, cell.j, color);
}

/// Unlike a cell's own blast, the big cross does not spare the pieces that a matched group holds.
void HitByBigCross(const Board& board, Ref<Node> cell) {
    if (!cell) return;
    const Ref<Item> piece = cell->item;
    if (!piece) return cell->JellyExplode();

    const bool bonusTime = board.state == GameState::BonusTime;
    if (bonusTime && piece->IsBreaker()) return;
    piece->destroyBySpecialItem = true;
    piece->SetToSecondBomb();
    piece->Destroy(false, bonusTime || cell->oil || piece->movableOil);
    piece->OnHit();
}

/// Sweeps outwards from `start`, both ways along `axis`, which is one step down or one step right.
Routine SweepLine(Ref<Board> board, CellCoord start, CellCoord axis, float delay) {
    co_await WaitSeconds{delay};
    const bool vertical = axis.row != 0;
    Node::FootclothSpreadAlong(*board, start, axis);
    if (const Ref<Node> cell = board->GetNode(start.row, start.column); cell && cell->item) {
        const Ref<Item> piece = cell->item;
        piece->Destroy(false, true);
        piece->OnHit();
    }

    const int length = vertical ? board->RowCount : board->ColumnCount;
    for (int offset = 1; offset < length; ++offset) {
        for (int step = -offset; step <= offset; step += 2 * offset) {
            HitByBigCross(*board,
                          board->GetNode(start.row + axis.row * step, start.column + axis.column * step));
        }
        co_await WaitSeconds{board->shotTime};
    }
    co_await WaitSeconds{board->bombDestroyAfterTime};
    board->inButterflyCombineDestroy = false;
}

}  // namespace

void Item::StartBlast() {
    using enum BreakerEffect;
    switch (effect) {
        case None: return BlastByKind(*this, kBombRange);
        case BigBomb: return BlastByKind(*this, kBigBombRange);
        case Column: return ColumnDestroyInSelfPosition(color);
        case Row: return RowDestroyInSelfPosition(color);
        case BigColumn: return BigColumDestroy(*node, color);
        case BigRow: return BigRowDestroy(*node, color);
        case Cross: return GetBoard().CrossDestroy(this, bigCrossSwapItem);
        case BigCross: return GetBoard().BigCrossDestroy(this, bigCrossSwapItem);
        case TwoButterfly: return GetBoard().TwoButterflyDestroy(this);
        case ButterflyAndBomb: return GetBoard().DestroyButterfly(this, ButterflyCargo::Bomb);
        case ButterflyAndCol: return GetBoard().DestroyButterfly(this, ButterflyCargo::ColumnBreaker);
        case ButterflyAndRow: return GetBoard().DestroyButterfly(this, ButterflyCargo::RowBreaker);
    }
}

void Item::ColumnDestroyInSelfPosition(int blastColor) {
    node->ColumnDestroyInSelfPosition(blastColor);
}

void Item::RowDestroyInSelfPosition(int blastColor) {
    node->RowDestroyInSelfPosition(blastColor);
}

void Item::BombDestory(int bombRange) {
    node->BombDestory(bombRange);
}

Routine Item::ColumnDestroyCoroutine(Ref<Board> board, CellCoord start) {
    return SweepLine(board, start, {.row = 1}, board->breakerDestroyBeforeTime);
}

Routine Item::RowDestroyCoroutine(Ref<Board> board, CellCoord start) {
    return SweepLine(board, start, {.column = 1}, EliminateParameters::Instance().breakerDestroyBeforeTime);
}

}  // namespace Korvane::Vardelle

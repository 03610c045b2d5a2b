/*
 * Starts the blast of a piece that is being destroyed. An effect left on the piece by a swap
 * decides first; without one, its kind does. The blasts themselves are run by the cell or the
 * board, and this code only picks which one, with what range, colour or cargo.
 */
#include "board/board.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

// A range of 1 covers 3 by 3 cells, and the 2 below covers 5 by 5.
constexpr int kBombRange = 1;
constexpr int kBigBombRange = 2;

/// What a piece does when no swap has given it an effect.
void BlastByKind(Item& piece, int bombRange) {
    if (IsColumnBreaker(piece.type)) return piece.ColumnDestroyInSelfPosition(piece.color);
    if (IsRomBreaker(piece.type)) return piece.RowDestroyInSelfPosition(piece.color);
    if (piece.IsBombBreaker()) return piece.BombDestory(bombRange);
    if (piece.IsButterfly()) return piece.GetBoard().DestroyButterfly(piece, ButterflyCargo::Nothing);
    // A plain cookie only makes a sound. A special disarmed by `ChangeToNormalCookie` ends up here
    // too, as its effect is cleared with its kind.
    if (piece.IsCookie()) AudioManager::Instance().PlaySoundCombo(0);
}

// Three columns side by side: for `j` 4 they are 3, 4 and 5. The column goes first in this call,
// whereas `RowDestroy` takes the row first.
void BigColumDestroy(Node& cell, int color) {
    for (const int offset : {-1, 0, 1}) cell.ColumnDestroy(cell.j + offset, cell.i, color);
}

void BigRowDestroy(Node& cell, int color) {
    for (const int offset : {-1, 0, 1}) cell.RowDestroy(cell.i + offset, cell.j, color);
}

}  // namespace

void Item::StartBlast() {
    using enum BreakerEffect;
    switch (effect) {
        case None: return BlastByKind(*this, kBombRange);
        // The wider range matters only to a bomb; other kinds act as they do without an effect.
        case BigBomb: return BlastByKind(*this, kBigBombRange);
        case Column: return ColumnDestroyInSelfPosition(color);
        case Row: return RowDestroyInSelfPosition(color);
        case BigColumn: return BigColumDestroy(*node, color);
        case BigRow: return BigRowDestroy(*node, color);
        // The partner is read from `bigCrossSwapItem`, so that must still be set when the blast
        // starts.
        case Cross: return GetBoard().CrossDestroy(this, bigCrossSwapItem);
        case BigCross: return GetBoard().BigCrossDestroy(this, bigCrossSwapItem);
        case TwoButterfly: return GetBoard().TwoButterflyDestroy(this);
        case ButterflyAndBomb: return GetBoard().DestroyButterfly(this, ButterflyCargo::Bomb);
        case ButterflyAndCol: return GetBoard().DestroyButterfly(this, ButterflyCargo::ColumnBreaker);
        case ButterflyAndRow: return GetBoard().DestroyButterfly(this, ButterflyCargo::RowBreaker);
    }
}

// The blast is centred on `node`, which for a falling piece is the cell it is falling into.
void Item::ColumnDestroyInSelfPosition(int blastColor) {
    node->ColumnDestroyInSelfPosition(blastColor);
}

void Item::RowDestroyInSelfPosition(int blastColor) {
    node->RowDestroyInSelfPosition(blastColor);
}

void Item::BombDestory(int bombRange) {
    node->BombDestory(bombRange);
}

}  // namespace Korvane::Vardelle

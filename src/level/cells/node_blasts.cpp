// The blasts that start from a cell: a square, a row and a column.

#include "board/board.h"
#include "fx/beams/line_beam.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

void ShowBeam(const Node& node, Line line, int color) {
    ShowLineBeam(*node.board, node.Object().Position(), line,
                 color == -1 && node.item ? node.item->color : color);
}

/// Lets the cells of a blast refill once it has been seen.
Routine EndBlast(Board& board, std::vector<Ref<Node>> cells) {
    co_await WaitSeconds{board.bombDestroyAfterTime};
    board.inButterflyCombineDestroy = false;
    for (const Ref<Node>& cell : cells) cell->inBreakerDestroying = false;
}

/// The piece that a blast meets in `cell`, which may be off the board. With none there it strikes the jelly.
Ref<Item> MeetPiece(Ref<Node> cell) {
    if (!cell) return nullptr;
    const Ref<Item> piece = cell->item;
    if (!piece) cell->JellyExplode();
    // Bonus time sets the specials off itself, one by one, for a coin each.
    const bool spared = piece && piece->IsBreaker() && cell->board->state == GameState::BonusTime;
    return spared ? nullptr : piece;
}

void BlowUp(Item& piece) {
    const Node& cell = *piece.node;
    piece.destroyBySpecialItem = true;
    piece.SetToSecondBomb();
    piece.Destroy(false, cell.board->state == GameState::BonusTime || cell.oil || piece.movableOil);
}

/// Unlike other blasts, it does not spare the pieces that a matched group holds.
void HitByBigCross(Ref<Node> cell) {
    const Ref<Item> piece = MeetPiece(cell);
    if (!piece) return;
    BlowUp(*piece);
    piece->OnHit();
}

/// Carries carpet outwards from the first carpeted cell on either side of `start`.
void FootclothSpreadAlong(Ref<Node> start, CellCoord axis) {
    for (const int side : {-1, 1}) {
        bool carried = false;
        for (Ref<Node> node = start; node; node = node->Neighbor(axis.row * side, axis.column * side)) {
            if (carried) node->FootclothSpread();
            carried |= node->footcloth != nullptr;
        }
    }
}

struct Sweep {
    Line line;
    CellCoord start;
    float delay;
    void (*hit)(Ref<Node> cell) = Node::TryDestroyByBreaker;
    /// The cells that take no new pieces while it runs.
    std::vector<Ref<Node>> held{};
    /// A cell's column strikes the piece on its start cell before it destroys it; every other sweep the
    /// other way round.
    bool strikesFirst = false;
};

/// Strikes the start cell, and then one more cell on either side of it at each step.
Routine SweepLine(Board& board, Sweep sweep) {
    co_await WaitSeconds{sweep.delay};

    const CellCoord axis = sweep.line == Line::Row ? CellCoord{0, 1} : CellCoord{1, 0};
    const auto cellAt = [&](int offset) {
        return board.GetNode(sweep.start.row + axis.row * offset, sweep.start.column + axis.column * offset);
    };
    const Ref<Node> start = cellAt(0);
    FootclothSpreadAlong(start, axis);
    if (const Ref<Item> piece = start ? start->item : nullptr) {
        if (sweep.strikesFirst) piece->OnHit();
        piece->Destroy(false, true);
        if (!sweep.strikesFirst) piece->OnHit();
    }
    for (const Ref<Node>& cell : sweep.held) cell->HoldForBlast();

    const int length = sweep.line == Line::Row ? board.ColumnCount : board.RowCount;
    for (int distance = 1; distance < length; ++distance) {
        sweep.hit(cellAt(-distance));
        sweep.hit(cellAt(distance));
        co_await WaitSeconds{board.shotTime};
    }
    auto ending = EndBlast(board, sweep.held);
    co_await ending;
}

}  // namespace

void Node::TryDestroyByBreaker(Ref<Node> tempNode) {
    const Ref<Item> piece = MeetPiece(tempNode);
    if (!piece || piece->disableDestroy) return;
    piece->OnHit();
    BlowUp(*piece);
}

void Node::BombDestory(int bombRange) {
    ParticleManager::Instance().SpawnParticle(Configure::effect_bomb_explode9, Object().Position());
    board->StartRoutine(BombDestroyCoroutine(bombRange));
}

Routine Node::BombDestroyCoroutine(int bombRange) {
    co_await WaitSeconds{EliminateParameters::Instance().breakerDestroyBeforeTime};

    const std::vector<Ref<Node>> square = board->GetAroundNodes(*this, bombRange);
    FootclothSpreadByBomb(i, j, bombRange);
    for (const Ref<Node>& cell : square) TryDestroyByBreaker(cell);
    if (item && !item->destroying) TryDestroyByBreaker(this);

    auto ending = EndBlast(*board, square);
    co_await ending;
}

void Node::RowDestroy(int row, int column, int color) {
    ShowBeam(*this, Line::Row, color);
    board->StartRoutine(RowDestroyCoroutine(row, column));
}

void Node::ColumnDestroy(int column, int row, int color) {
    ShowBeam(*this, Line::Column, color);
    board->StartRoutine(ColumnDestroyCoroutine(column, row));
}

Routine Node::RowDestroyCoroutine(int row, int column) {
    return SweepLine(*board, {.line = Line::Row,
                              .start = {row, column},
                              .delay = board->breakerDestroyBeforeTime,
                              .held = board->GetRowNodes(i)});
}

Routine Node::ColumnDestroyCoroutine(int column, int row) {
    return SweepLine(*board, {.line = Line::Column,
                              .start = {row, column},
                              .delay = board->breakerDestroyBeforeTime,
                              .held = board->GetColumnNodes(j),
                              .strikesFirst = true});
}

Routine Node::SweepForBigCross(Board& owner, Line line, CellCoord start) {
    const float delay = line == Line::Row ? EliminateParameters::Instance().breakerDestroyBeforeTime
                                          : owner.breakerDestroyBeforeTime;
    return SweepLine(owner, {line, start, delay, HitByBigCross});
}

}  // namespace Korvane::Vardelle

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
    ShowLineBeam(node.Object().Position(), line, color == -1 && node.item ? node.item->color : color);
}

/// Lets the cells of a blast refill once it has been seen.
Routine EndBlast(Board& board, std::vector<Ref<Node>> cells) {
    co_await WaitSeconds{board.bombDestroyAfterTime};
    board.inButterflyCombineDestroy = false;
    for (const Ref<Node>& cell : cells) cell->inBreakerDestroying = false;
}

Routine SweepLine(Node& origin, Line line, CellCoord start) {
    Board& board = *origin.board;
    const bool row = line == Line::Row;
    co_await WaitSeconds{board.breakerDestroyBeforeTime};

    Node::FootclothSpreadAlong(board, start, row ? CellCoord{0, 1} : CellCoord{1, 0});
    if (const Ref<Node> centre = board.GetNode(start.row, start.column); centre && centre->item) {
        const Ref<Item> item = centre->item;
        item->OnHit();
        if (item) item->Destroy(false, true);
    }

    const std::vector<Ref<Node>> held = row ? board.GetRowNodes(origin.i) : board.GetColumnNodes(origin.j);
    for (const Ref<Node>& cell : held) cell->HoldForBlast();

    for (int distance = 1; distance < std::ssize(held); ++distance) {
        for (const int offset : {-distance, distance}) {
            Node::TryDestroyByBreaker(row ? board.GetNode(start.row, start.column + offset)
                                          : board.GetNode(start.row + offset, start.column));
        }
        co_await WaitSeconds{board.shotTime};
    }
    auto ending = EndBlast(board, held);
    co_await ending;
}

}  // namespace

void Node::TryDestroyByBreaker(Ref<Node> tempNode) {
    if (!tempNode) return;
    const Ref<Item> piece = tempNode->item;
    if (!piece) return tempNode->JellyExplode();

    // Bonus time sets the specials off itself, one by one, for a coin each.
    const bool bonusTime = tempNode->board->state == GameState::BonusTime;
    if (piece->disableDestroy || (bonusTime && piece->IsBreaker())) return;

    piece->destroyBySpecialItem = true;
    piece->OnHit();
    if (!piece) return;
    const bool hitsNeighbors = bonusTime || tempNode->oil || piece->movableOil;
    if (!hitsNeighbors && piece->IsBombBreaker()) piece->SetToSecondBomb();
    piece->Destroy(false, hitsNeighbors);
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
    return SweepLine(*this, Line::Row, {row, column});
}

Routine Node::ColumnDestroyCoroutine(int column, int row) {
    return SweepLine(*this, Line::Column, {row, column});
}

}  // namespace Korvane::Vardelle

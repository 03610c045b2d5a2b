// After a move, the pieces on a road step towards its first cell, and the first goes round to the last.

#include <algorithm>
#include <cstdlib>

#include "board/board.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

using Road = std::vector<Ref<Node>>;

constexpr float kShiftSeconds = 0.5f;
constexpr float kShiftToDetection = 0.02f;
/// For how long the moved pieces can be neither swapped nor clicked.
constexpr float kHoldSeconds = 1;

// One empty cell or one fixed piece on any road holds back all the roads, as they move together.
bool CheckRoadMove(const Board& board) {
    return std::ranges::all_of(board.roads, [](const Road& road) {
        return std::ranges::all_of(road, [](Ref<Node> node) { return node->item && node->item->Movable(); });
    });
}

bool CanRoadMove(const Board& board) {
    return !board.roads.empty() && CheckRoadMove(board) && board.matchedItmes.empty() &&
           !board.HasItemDropping() && !board.HasItemDestroying() && !board.HasItemSwapping() &&
           !board.HasItemNeedMove() && !board.CanGenerateNewItem();
}

bool IsLoop(const Road& road) {
    // Ends that touch make a loop, also at a corner: cells (2, 2) and (3, 3) differ by 1 each way.
    // A road of one cell counts as a loop too.
    return std::abs(road.front()->i - road.back()->i) <= 1 && std::abs(road.front()->j - road.back()->j) <= 1;
}

/// The way in which an open road would go on past its last cell.
Vec3 Onward(const Road& road) {
    const Node& last = *road.back();
    // This needs two cells. It is called for open roads, and a single cell counts as a loop, so
    // the index holds.
    const Node& before = *road[road.size() - 2];
    if (last.i == before.i) return {last.j >= before.j ? 1 : -1, 0, 0};
    // Rows count downwards while y points up, so a road that ends towards smaller rows goes on
    // with +1.
    return {0, last.i < before.i ? 1 : -1, 0};
}

void LockItemsInRoad(Board& board) {
    for (const Road& road : board.roads) {
        for (const Ref<Node>& node : road) board.roadMoveItemList.push_back(node->item);
    }
}

void Shift(const Board& board, const Road& road) {
    std::vector<Ref<Item>> pieces;
    // The pieces are copied out first, because attaching them below changes what the cells hold.
    for (const Ref<Node>& node : road) pieces.push_back(node->item);
    if (pieces.empty()) return;

    if (!IsLoop(road)) {
        // On an open road the first piece is set one cell beyond the end, so it slides in from
        // there and does not cross the whole road. On a loop it has a short way and starts from
        // where it is.
        pieces.front()->Object().SetPosition(pieces.back()->Object().Position() +
                                             Onward(road) * board.nodeSize);
    }
    // A B C D becomes B C D A: the first cell gets B and the last gets A.
    std::rotate(pieces.begin(), pieces.begin() + 1, pieces.end());
    for (std::size_t index = 0; index < road.size(); ++index) {
        Item& piece = *pieces[index];
        // The rest position is local to a cell, so the piece must belong to its new cell before
        // the move is started.
        piece.AttachTo(*road[index]);
        TweenLocalMove(piece.Object(), Item::kRestPosition, kShiftSeconds).SetEase(Ease::OutBack);
    }
}

Routine RoadMove(Ref<Board> board) {
    for (const Road& road : board->roads) Shift(*board, road);
    // The search does not wait for the half-second slide, as the pieces have belonged to their new
    // cells since Shift.
    co_await WaitSeconds{kShiftToDetection};
    board->SetNeedFindMatches(true);
}

}  // namespace

void Board::RoadProcess() {
    // Clamped to 0, so that the exact comparison on the next line holds.
    clearRoadMoveItemTimer = std::max(clearRoadMoveItemTimer - Time::Delta(), 0.0f);
    if (clearRoadMoveItemTimer == 0) roadMoveItemList.clear();
    // canRoadMove stays set until the board is quiet, so a move that comes too early is made
    // later.
    if (!canRoadMove || !CanRoadMove(*this)) return;

    canRoadMove = false;
    LockItemsInRoad(*this);
    // Set after the list is filled. At 0 the next frame would empty the list again, while the
    // pieces are still sliding.
    clearRoadMoveItemTimer = kHoldSeconds;
    AudioManager::Instance().PlaySoundRoad();
    StartRoutine(RoadMove(this));
}

}  // namespace Korvane::Vardelle

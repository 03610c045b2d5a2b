// After a swap that spends a move, chocolate takes one more cell, unless some was struck since its last turn.

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

/// From the swap to the growth: time for the swap's match to strike the chocolate first.
constexpr float kGrowthDelay = 0.2f;

bool ChocolateCanSpreadTo(Ref<Node> node) {
    if (!node || !node->item) return false;
    const Item& piece = *node->item;
    const bool immune = (piece.IsBreaker() && !piece.IsBombBreaker()) || piece.IsCoconut() ||
                        piece.IsTimebomb() || IsCat(piece.type) || piece.IsMonster();
    return !immune && piece.Movable() && IsAtRest(piece);
}

void TurnToChocolate(Item& piece) {
    piece.ChangeType(ItemType::Chocolate, false);
    piece.layerNumber = 1;
}

/// A level that asks for chocolate never runs out of it.
void Regrow(const Board& board) {
    if (!board.Level().FindTarget(GameTargetType::Chocolate)) return;
    const Ref<Item> cookie = DrawPiece(
        board, [](const Item& piece) { return IsOpenCookie(piece) && piece.Movable() && IsAtRest(piece); });
    if (cookie) TurnToChocolate(*cookie);
}

void ChocolateSpread(const Board& board) {
    const std::vector<Ref<Item>> chocolates = board.GetItems(ItemType::Chocolate);
    if (chocolates.empty()) return Regrow(board);

    // A cell beside two chocolates is listed twice, which doubles its chance.
    std::vector<Ref<Node>> candidates;
    for (const Ref<Item>& chocolate : chocolates) {
        const Node& cell = *chocolate->node;
        for (const Ref<Node> neighbor :
             {cell.TopNeighbor(), cell.BottomNeighbor(), cell.leftNeighbor(), cell.RightNeighbor()}) {
            if (ChocolateCanSpreadTo(neighbor)) candidates.push_back(neighbor);
        }
    }
    if (candidates.empty()) return;

    const Node& taken = *PlayRandom().Pick(candidates);
    board.Level().hideConfigItemLayerData[taken.OrderOnBoard()] = taken.item->type;
    TurnToChocolate(*taken.item);
}

}  // namespace

void Board::ChocolateProcess() {
    if (!needProcessChocolate) return;
    chocolateProcessTimer += Time::Delta();
    if (chocolateProcessTimer < kGrowthDelay) return;
    chocolateProcessTimer = 0;

    if (!destroyedChocolate) ChocolateSpread(*this);
    needProcessChocolate = destroyedChocolate = false;
}

}  // namespace Korvane::Vardelle

// What a dying piece does to the obstacles in the four cells beside it.

#include <array>

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "level/cells/node.h"
#include "pieces/blocks/symbol_base.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"

namespace Korvane::Vardelle {
namespace {

/// The four cells beside a piece, as (rows down, columns right), in the order in which they are struck.
using Sides = std::array<CellCoord, 4>;
/// Blockers, oil and chocolate.
constexpr Sides kWornSides{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
/// Factories and firefly boxes.
constexpr Sides kHitSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// They are gathered before the first is struck, as a blow may put another piece in a cell.
std::vector<Ref<Item>> NeighborsWhere(const Node& cell, const PieceTest& passes,
                                      const Sides& sides = kWornSides) {
    std::vector<Ref<Item>> pieces;
    for (const CellCoord side : sides) {
        const Ref<Node> neighbor = cell.Neighbor(side.row, side.column);
        if (neighbor && neighbor->item && passes(*neighbor->item)) pieces.push_back(neighbor->item);
    }
    return pieces;
}

/// Says whether there was anything to strike.
bool StrikeNeighbors(const Item& dying, const PieceTest& passes) {
    const std::vector<Ref<Item>> pieces = NeighborsWhere(*dying.node, passes);
    for (const Ref<Item>& piece : pieces) {
        if (piece) piece->Destroy(false, true);
    }
    return !pieces.empty();
}

/// These crumble without harm to the blockers, the oil or the chocolate beside them.
bool IsBlocker(const Item& piece) {
    return piece.IsStone() || piece.IsChocolate() || piece.IsCoconut() || piece.IsMoveStaticStone() ||
           piece.IsCake();
}

bool IsUnderOil(const Item& piece) {
    return piece.node->oil && piece.node->oil->type != OilType::None;
}

void DestroyOil(const Item& dying) {
    if (!dying.node->oil) StrikeNeighbors(dying, IsUnderOil);
}

void DestoryChocolate(const Item& dying) {
    if (StrikeNeighbors(dying, &Item::IsChocolate)) dying.GetBoard().destroyedChocolate = true;
}

}  // namespace

void Board::DestoryNeighborItems(Item& item) {
    if (!item.node || IsBlocker(item) || item.IsCollectable()) return;
    if (item.GetSymbolBase() && !item.GetSymbolBase()->NeighborDestroyable()) return;

    for (const auto isKind : {&Item::IsCoconut, &Item::IsStone, &Item::IsMoveStaticStone, &Item::IsCake}) {
        StrikeNeighbors(item, isKind);
    }
    if (!item.IsFiveLayerBomb()) StrikeNeighbors(item, &Item::IsFiveLayerBomb);
}

void Board::DestroyNeighborOilChocolate(Item& item) {
    if (!item.node || IsBlocker(item) || item.IsFiveLayerBomb()) return;
    DestroyOil(item);
    DestoryChocolate(item);
}

void Board::HitNeighborItems(Item& item) {
    if (!item.node || item.IsStone() || item.IsCake() || item.IsFireflyBox() || item.IsFiveLayerBomb()) {
        return;
    }
    const auto takesHits = [](const Item& piece) { return piece.IsFactory() || piece.IsFireflyBox(); };
    for (const Ref<Item>& piece : NeighborsWhere(*item.node, takesHits, kHitSides)) piece->OnHit();
}

}  // namespace Korvane::Vardelle

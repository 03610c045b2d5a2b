#pragma once

#include <span>

#include "level/model/cell_coord.h"
#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;
class Footcloth;
class Item;
class Jelly;
class Lock;
class Oil;

/// One position of the board, with the piece, the layers and the walls that lie there.
class Node final : public Component {
public:
    // ---- Its place and what it holds ----

    bool CanStoreItem() const;
    int OrderOnBoard() const;
    /// Whether a covering lies over it.
    bool HasUpperSymbol() const;

    /// Empty off the board.
    Ref<Node> TopNeighbor() const;
    Ref<Node> BottomNeighbor() const;
    Ref<Node> leftNeighbor() const;
    Ref<Node> RightNeighbor() const;
    Ref<Node> BottomLeftNeighbor() const;
    Ref<Node> BottomRightNeighbor() const;

    /// Whether the piece in `sourceNode` may enter: a slide is refused while one can still come from above.
    bool CanFillDown(const Node& sourceNode) const;

    /// The row from the top and the column from the left.
    int i = 0;
    int j = 0;
    Ref<Item> item;
    Ref<Jelly> jelly;
    Ref<Footcloth> footcloth;
    Ref<Oil> oil;
    Ref<Lock> lockScript;
    bool leftBar = false, rightBar = false, topBar = false, bottomBar = false;
    float lastItemDestroyTimer = 0;
    float lastItemDropOverTimer = 0;
    /// A blast is crossing it, so no piece falls in or out.
    bool inBreakerDestroying = false;

    // ---- New pieces ----

    void GenerateItem(ItemType type);
    void GenerateItemRandomByList(std::span<const ItemType> types);
    void ReplaceItem(ItemType type);
    void InstantiateItem(ItemType type);
    void InstantiateItem(ItemType type, int color, int layerNumber);
    void DestroyCurrentItemDirect();

    // ---- Matches ----

    /// After a swap that stands: marks the special that the shape through this cell will leave.
    void SetCombineType();

    // ---- Layers and blasts ----

    void JellyExplode();
    void LockExplode();
    void OilExplode();

    /// Lays carpet here, whatever lies on the cell, and counts it for the carpet target if there is one.
    void LayFootcloth();
    /// Spreads carpet along a line, both ways from `start`. `axis` is one step down or one step right.
    static void FootclothSpreadAlong(const Board& board, CellCoord start, CellCoord axis);

    /// Each shows its effect at this cell and starts its blast on the board.
    void BombDestory(int bombRange);
    void RowDestroy(int row, int column, int color);
    void ColumnDestroy(int column, int row, int color);
    void RowDestroyInSelfPosition(int color) { RowDestroy(i, j, color); }
    void ColumnDestroyInSelfPosition(int color) { ColumnDestroy(j, i, color); }
};

}  // namespace Korvane::Vardelle

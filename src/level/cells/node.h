#pragma once

#include <span>
#include <vector>

#include "level/model/cell_coord.h"
#include "level/model/layer_types.h"
#include "pieces/item_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;
class Covering;
class Footcloth;
class Item;
class Jelly;
class Lock;
class Oil;
class Tile;
struct ItemCreator;
enum class Line;

/// Which lines `Node::FindMatches` looks along; `None` is both.
enum class FindDirection { None, Row, Colum };

/// One cell of the board, holes included, with all that lies at its position. The board makes it, and it
/// lasts as long as the level scene. Each section below names the source file that holds its bodies.
class Node final : public Component {
public:
    // ---- Its place: node.cpp ----

    void Initialize(Board& owner, int row, int column);

    CellCoord Coord() const { return {i, j}; }
    /// Its index in the board's and the level's per-cell lists.
    int OrderOnBoard() const;
    /// Its centre in the board's space.
    Vec3 WorldPosition() const { return Object().LocalPosition(); }

    /// Each is empty beyond the edge of the board. Top is the smaller row.
    Ref<Node> Neighbor(int rowsDown, int columnsRight) const;
    Ref<Node> TopNeighbor() const { return Neighbor(-1, 0); }
    Ref<Node> BottomNeighbor() const { return Neighbor(1, 0); }
    Ref<Node> leftNeighbor() const { return Neighbor(0, -1); }
    Ref<Node> RightNeighbor() const { return Neighbor(0, 1); }
    Ref<Node> TopLeftNeighbor() const { return Neighbor(-1, -1); }
    Ref<Node> TopRightNeighbor() const { return Neighbor(-1, 1); }
    Ref<Node> BottomLeftNeighbor() const { return Neighbor(1, -1); }
    Ref<Node> BottomRightNeighbor() const { return Neighbor(1, 1); }

    bool CanStoreItem() const { return type == TileType::LightTile || type == TileType::DarkTile; }
    /// A covering lies over it.
    bool HasUpperSymbol() const { return covering != nullptr; }
    bool CanJoinMatching() const { return !HasUpperSymbol(); }

    /// Keeps new pieces out while a blast runs through it, for 3 s at most. The blast clears
    /// `inBreakerDestroying` when it is over.
    void HoldForBlast();

    Ref<Board> board;
    /// The row from the top and the column from the left.
    int i = 0;
    int j = 0;
    TileType type = TileType::None;
    Ref<Tile> tile;

    /// Whoever sets this keeps the piece's `node` in step.
    Ref<Item> item;
    Ref<Jelly> jelly;
    Ref<Footcloth> footcloth;
    Ref<Oil> oil;
    Ref<Lock> lockScript;
    Ref<Covering> covering;
    /// Walls. Both cells beside one have their facing flag set.
    bool leftBar = false;
    bool rightBar = false;
    bool topBar = false;
    bool bottomBar = false;

    /// The soft mask under its piece, which it makes for itself.
    Ref<SceneObject> goBlur;

    /// Seconds for which it still counts as just emptied.
    float lastItemDestroyTimer = 0;
    bool inBreakerDestroying = false;

    // ---- Falling: node_fill.cpp ----

    /// Whether the piece on `sourceNode` may come in. It may slide in from the side only when nothing can
    /// still arrive from above, portals included. Walls between the two are the piece's business.
    bool CanFillDown(const Node& sourceNode) const;

    /// The portal entry that leads here, the first if there are several; or an empty handle.
    Ref<Node> PortalEntrance() const;

    // ---- New pieces: node_spawning.cpp. A piece that it already holds is the caller's to remove. ----

    /// Puts a piece on it at once. `None` makes nothing; `CookieRandom`, like no kind, one of a random
    /// colour.
    void GenerateItem(ItemType kind);
    void GenerateItem();
    void GenerateItemRandomByList(std::span<const ItemType> kinds);
    /// Destroys its piece at once and makes another, with no entrance.
    void ReplaceItem(ItemType kind);
    /// Destroys its piece at once, with no effect and no count.
    void DestroyCurrentItemDirect();

    /// Each lets a piece drop in from above. The first does so only when the level's script has one due.
    bool SpawnByCellNewData();
    void SpawnItemByList(std::span<const ItemType> kinds);
    void SpawnItemByRatioDict();

    // ---- Building pieces: pieces/builders/node_builders.cpp ----
    // Each gives the new piece, which is now `item`; or an empty handle, and nothing has changed.

    /// Counters, layers and colours that the kind leaves open come from the level's record of this cell.
    Ref<Item> InstantiateItem(ItemType kind);
    /// A piece whose picture shows its layers. Nothing for a `layerNumber` of -1.
    Ref<Item> InstantiateItem(ItemType kind, int color, int layerNumber);
    Ref<Item> InstantiateItem(const ItemCreator& itemCreator);

    // ---- Matches through it: node_matches.cpp ----

    /// The line of at least `matches` resting pieces through its own, the row before the column; or none.
    std::vector<Ref<Item>> FindMatches(FindDirection direction, int matches) const;
    /// After a swap: marks the special that the strongest shape through its piece will leave.
    void SetCombineType() const;

    // ---- Its layers: node_layers.cpp ----

    /// A blow to the jelly, unless a piece that shields it stands here.
    void JellyExplode();
    /// The same, whatever stands here.
    void HitJelly();
    /// The layer takes a blow in place of the piece, which recovers a moment later.
    void LockExplode();
    void OilExplode();

    /// Lays carpet here, if the level asks for carpet and nothing is in the way.
    void FootclothSpread();
    /// Lays carpet here whatever is in the way, and counts it for the carpet target if there is one.
    void LayFootcloth();
    /// Carpets the diamond around it when (row, column) has carpet.
    void FootclothSpreadByBomb(int row, int column, int range) const;

    // ---- Blasts: node_blasts.cpp. Start the routines on the board. ----

    /// The blow that a blast deals to one cell, which may be off the board.
    static void TryDestroyByBreaker(Ref<Node> tempNode);

    /// Each shows its effect here and starts its routine. A `color` of -1 is that of its piece.
    void BombDestory(int bombRange);
    void RowDestroy(int row, int column, int color);
    void ColumnDestroy(int column, int row, int color);
    void RowDestroyInSelfPosition(int color) { RowDestroy(i, j, color); }
    void ColumnDestroyInSelfPosition(int color) { ColumnDestroy(j, i, color); }

    Routine BombDestroyCoroutine(int bombRange);
    /// Sweeps outwards from (row, column), while its own line is held.
    Routine RowDestroyCoroutine(int row, int column);
    Routine ColumnDestroyCoroutine(int column, int row);
    /// One line of the big cross, outwards from `start`, which may lie off the board.
    static Routine SweepForBigCross(Board& owner, Line line, CellCoord start);

private:
    void Update() override;

    float inBreakerDestroyingResetTimer = 0;
};

}  // namespace Korvane::Vardelle

/*
 * Creates the cells of the level's grid and hangs on them what lies beneath the pieces: tiles,
 * frame, bars, jelly, cloths and bears. The cells come first and fill `board.nodes` row by row, so
 * the flat indices of the level's layers address that vector directly. Tiles follow and give each
 * cell its type. From the bars on, a cell whose `CanStoreItem` is false gets nothing. Bears have
 * to come after the jelly, because the jelly cells above them are collected here.
 */
#include <algorithm>

#include "board/board.h"
#include "board/core/build/board_builder.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene.h"
#include "level/cells/game_util.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "level/model/level_data.h"
#include "pieces/layers/cell_layers.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle::BoardBuilder {
namespace {

/// The scale of a bear's picture for each cell of its short and of its long side.
constexpr Vec2 bearScale{0.325f, 0.17f};
// Added to the anchor's own depth, not used as an absolute position.
constexpr float kBearDepth = 9;

// Any type other than light or dark gets the empty tile's prefab, so each cell ends up with a tile
// object and later steps can use `node->tile` without a test.
std::string_view TilePath(TileType type) {
    if (type == TileType::LightTile) return Configure::LightTilePrefabPath;
    if (type == TileType::DarkTile) return Configure::DarkTilePrefabPath;
    return Configure::NoneTilePrefabPath;
}

/// The cells of jelly that hide a bear, or none when it does not lie wholly on the board's tiles.
std::vector<Ref<Node>> CellsOverBear(const Board& board, const Node& anchor, BearSize size) {
    // The anchor is the bottom left cell, and rows are numbered downwards, so going up subtracts.
    // With the anchor at row 5, column 3, a bear one wide and two high covers (5, 3) and (4, 3).
    // One unusable cell rejects the whole bear. The result is also empty when the bear fits but no
    // jelly covers it, and the caller treats both cases alike.
    std::vector<Ref<Node>> cells;
    for (int up = 0; up < size.height; ++up) {
        for (int right = 0; right < size.width; ++right) {
            const Ref<Node> node = board.GetNode(anchor.i - up, anchor.j + right);
            if (!node || !node->CanStoreItem()) return {};
            if (node->jelly) cells.push_back(node);
        }
    }
    return cells;
}

// The picture stands upright, so a lying bear is scaled by its swapped sides and then turned by 90
// degrees. A bear 4 wide and 2 high gets the scale (0.325 * 2, 0.17 * 4) = (0.65, 0.68). Its
// centre lies (1.5, 0.5) cells from the centre of the anchor.
SceneObject& PlaceBear(Board& board, const Node& anchor, BearSize size) {
    SceneObject& bear = *Instantiate(Configure::JellyBear, board.Object());
    const Vec2 cells{size.width, size.height};
    const bool lying = size.height < size.width;
    bear.SetLocalScale({bearScale * (lying ? Vec2{cells.y, cells.x} : cells), 1});
    if (lying) bear.SetLocalRotation(RotationZ(90));
    bear.SetPosition(anchor.Object().Position() + Vec3{(cells - 1.0f) * board.nodeSize / 2.0f, kBearDepth});
    return bear;
}

}  // namespace

void GenerateNodeLayer(Board& board) {
    board.RowCount = board.Level().row;
    board.ColumnCount = board.Level().column;
    for (int i = 0; i < board.RowCount; ++i) {
        for (int j = 0; j < board.ColumnCount; ++j) {
            const Ref<Node> node = Instantiate(Configure::NodePrefabPath, board.Object())->Get<Node>();
            node->Object().SetLocalPosition(GameUtil::GetNodeLocalPosition(board.Level(), {i, j}));
            node->Initialize(board, i, j);
            // Row by row order is what makes the index of a cell row * ColumnCount + column. With
            // 9 columns, row 1, column 2 is index 11.
            board.nodes.push_back(node);
        }
    }
}

void GenerateTileLayer(Board& board) {
    const LevelData& level = board.Level();
    for (const Ref<Node>& node : board.nodes) {
        const int index = node->OrderOnBoard();
        // Set before the tile is made, since the type picks the prefab.
        node->type = level.tileLayerData[index];
        node->tile = Instantiate(TilePath(node->type), node->Object())->Get<Tile>();
        node->tile->node = node;
        node->tile->IsSpawner = Holds(level.spawnerTileData, index);
    }
}

void GenerateTileBoard(Board& board) {
    // A pass of its own, so that all tiles exist and have their types before the first frame is
    // made.
    for (const Ref<Node>& node : board.nodes) node->tile->SetBoard();
}

void GenerateBar(Board& board) {
    for (const auto& cells : board.Level().barData) {
        // Sorting the pair lets the level list the two cells in either order. Both must lie on the
        // board, as their nodes are dereferenced at once.
        const auto [upperLeft, lowerRight] = std::ranges::minmax(cells);
        Node& first = *board.GetNode(upperLeft);
        Node& second = *board.GetNode(lowerRight);
        if (!first.CanStoreItem() || !second.CanStoreItem()) continue;

        // Cells in one row are parted by an upright bar. Both neighbours record it: between (2, 3)
        // and (2, 4) it is the right bar of the first and the left bar of the second. The picture
        // sits halfway between them.
        const bool upright = first.i == second.i;
        (upright ? first.rightBar : first.bottomBar) = true;
        (upright ? second.leftBar : second.topBar) = true;
        // As part of a cell it is lit with that cell in a tutorial.
        Instantiate(upright ? Configure::verticalBar : Configure::horizontalBar, first.Object())
            ->SetPosition((first.Object().Position() + second.Object().Position()) / 2.0f);
    }
}

void GenerateJellyLayer(Board& board) {
    const std::vector<JellyType>& layer = board.Level().jellyLayerData;
    // The layer's own size bounds the loop, so a level without jelly data makes none. It must not
    // be longer than `board.nodes`.
    for (std::size_t index = 0; index < layer.size(); ++index) {
        Node& node = *board.nodes[index];
        if (layer[index] == JellyType::None || !node.CanStoreItem()) continue;
        const std::string_view path =
            layer[index] == JellyType::Jelly1 ? Configure::Jelly1 : Configure::Jelly2;
        node.jelly = Instantiate(path, node.Object())->Get<Jelly>();
        node.jelly->Object().SetName("Jelly");
    }
}

void GenerateFootclothLayer(Board& board) {
    const LevelData& level = board.Level();
    // Cloths are laid only when the level asks for them, whatever its layer data holds.
    if (!level.FindTarget(GameTargetType::Footcloth)) return;
    for (std::size_t index = 0; index < level.footclothValue.size(); ++index) {
        Node& node = *board.nodes[index];
        if (level.footclothValue[index] == 0 || !node.CanStoreItem()) continue;
        node.footcloth = Instantiate(Configure::FootclothPrefab, node.Object())->Get<Footcloth>();
    }
}

void GenerateBearLayer(Board& board) {
    // Not const: this step writes the found cells and the bear back into the level's entries and
    // may lower the level's target.
    LevelData& level = board.Level();
    for (TargetBearData& entry : level.bearLayerData) {
        const std::optional<BearSize> size = GetBearSize(entry.type);
        if (!size) continue;

        const Node& anchor = *board.nodes[entry.order];
        entry.nodes = CellsOverBear(board, anchor, *size);
        if (!entry.nodes.empty()) {
            entry.bear = PlaceBear(board, anchor, *size);
            continue;
        }
        // Nobody could ever free this one, so the level asks for one less.
        entry.type = kNoBear;
        // With three bears asked for and one that cannot be placed, the target becomes two.
        if (GameTarget* target = level.FindTarget(GameTargetType::Bear)) --target->amount;
    }
}

}  // namespace Korvane::Vardelle::BoardBuilder

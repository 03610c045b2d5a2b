#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/model/cell_coord.h"
#include "level/model/game_target.h"
#include "level/model/item_data.h"
#include "level/model/layer_types.h"
#include "level/model/target_bear_data.h"
#include "level/spawn/screen_config_data.h"
#include "level/spawn/spawn_weights.h"

namespace Korvane::Vardelle {

inline constexpr int kDefaultMagicChargePoint = 200;

/// A cake or five-layer cake: two by two cells.
struct BlockSymbolData {
    CellCoord mainNode;              ///< The lower left cell.
    std::array<CellCoord, 4> nodes;  ///< Lower left, lower right, upper left, upper right.
};

/// Pieces that leave `from` go on into `to`. The level may name cells off the board; the board skips those.
struct Portal {
    CellCoord from;
    CellCoord to;

    bool operator==(const Portal&) const = default;
};

struct BranchingPortal {
    CellCoord from;
    std::vector<CellCoord> to;

    bool operator==(const BranchingPortal&) const = default;
};

/// One level, as read from its text. Play changes it (targets count down, spawn queues and hidden pieces are
/// used up), so each play takes a record of its own.
///
/// A per-cell list is indexed by `IndexOf`. It has exactly one entry for each cell, or none at all where it
/// is marked optional and the level lacks that layer.
struct LevelData {
    int level = 1;
    int row = 0;
    int column = 0;
    int ColorCount = 5;
    int moves = 99;
    bool timeMode = false;
    int timeTotal = 0;
    int TargetScore = 10000;  ///< The score that earns three stars.
    int magicChargePoint = kDefaultMagicChargePoint;
    std::vector<int> magicSelectList;  ///< Pre-level slots: 0 line breaker, 1 bomb, 2 rainbow.

    // Per cell.
    std::vector<int> mapValue;  ///< 1 where there is a cell, 0 for a hole.
    std::vector<TileType> tileLayerData;
    std::vector<ItemType> itemLayerData;
    std::vector<ItemData> itemDetailedInfomation;
    std::vector<ItemType> hideConfigItemLayerData;  ///< What follows a cleared stone or chocolate.
    std::vector<int> hideChocolateLayers;           ///< The layers of a hidden chocolate.
    std::vector<bool> bRoadData;

    // Per cell, optional.
    std::vector<JellyType> jellyLayerData;
    std::vector<LockType> lockLayerData;
    std::vector<OilType> oilLayerData;
    std::vector<int> footclothValue;
    std::vector<int> timebombValue;  ///< A timebomb's counter, else 0.
    std::vector<char> bearTypes;
    std::vector<TargetBearData> bearLayerData;

    std::vector<int> spawnerTileData;  ///< Cell indexes.
    std::vector<std::vector<CellCoord>> roadData;
    std::vector<std::array<CellCoord, 2>> barData;  ///< The two cells that each wall separates.
    std::vector<CellCoord> mapExitData;
    std::vector<BlockSymbolData> CakeBlocks;
    std::vector<BlockSymbolData> FiveLayerBombs;

    /// Some portal has several destinations: `dictMultipleFromTo` is filled and replaces `fromToDict`.
    bool fromOneToMulti = false;
    std::vector<Portal> fromToDict;
    std::vector<BranchingPortal> dictMultipleFromTo;

    std::vector<GameTarget> gameTargetData;
    bool AutoOilTarget = false;

    // The tutorial.
    bool hasHelp = false;
    std::string helpImage;
    std::vector<int> helpScreen;            ///< Per cell, optional: lit where above 0.
    std::vector<CellCoord> helpPointsList;  ///< The swap it asks for.
    std::string helpMagic;                  ///< The booster it shows, if any,
    CellCoord helpMagicPoint;               ///< and the cell to use it on.

    SpawnWeights ratioDict;
    ScreenConfigData screenConfigData;

    int CellCount() const { return row * column; }
    int IndexOf(CellCoord cell) const { return cell.column + cell.row * column; }
    bool Contains(CellCoord cell) const;

    /// The asset path of the card that `helpImage` names.
    std::string HelpCardPath() const;

    /// The first target of that kind, or null.
    GameTarget* FindTarget(GameTargetType type);
    const GameTarget* FindTarget(GameTargetType type) const;

    /// Uses up the piece hidden in a cell and returns its kind, or None. A chocolate's layers go into the
    /// cell's `ItemData`, where the builder looks for them.
    ItemType TakeHiddenItem(int index);
};

}  // namespace Korvane::Vardelle

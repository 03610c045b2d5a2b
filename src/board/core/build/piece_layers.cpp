/*
 * Puts the pieces into the cells, covers them with oil, locks and coverings, links blocks that
 * span several cells, and breaks up lines present at the start. Pieces come first, since oil and
 * block links look at what a cell holds. Oil and locks are attached to the cell and so outlast a
 * recoloured piece, while movable oil is attached to the piece itself. The oil step may also
 * rewrite the level's targets.
 */
#include <algorithm>

#include "board/board.h"
#include "board/core/build/board_builder.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/blocks/block_symbol_base.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "pieces/layers/covering.h"
#include "shell/config/configure.h"
#include "shell/config/ids.h"
#include "shell/config/paths/numbered.h"
#include "shell/config/sorting_orders.h"
#include "shell/config/tables/sheets.h"
#include "shell/resources/resource_manager.h"

namespace Korvane::Vardelle::BoardBuilder {
namespace {

/// Lines of fixed pieces never go away, so the attempts are bounded.
constexpr int kRecolorPasses = 100;
constexpr int kShortestLine = 3;

void AddMovableOil(Item& item, int layers) {
    // The layer count picks the picture and is also stored on the piece's oil.
    const std::string picture = Numbered(Configure::MovableOil, layers);
    item.movableOil =
        ResourceManager::CreateSprite(picture, item.Object(), SortingOrders::S_Moveoil)->Add<MovableOil>();
    item.movableOil->layerNumber = layers;
}

bool TakesOil(Ref<Item> item) {
    // An empty cell takes no oil, which is why the oil layer needs no separate test for unusable
    // cells.
    return item && (item->IsCookie() || item->IsBreaker() || item->IsTimebomb());
}

void ReplaceOilTarget(LevelData& level, int oiledCells) {
    // The old oil targets go first, so at most one is left. With no oiled cell there is none at
    // all, rather than one with an amount of zero.
    std::erase_if(level.gameTargetData,
                  [](const GameTarget& target) { return target.type == GameTargetType::Oil; });
    if (oiledCells == 0) return;
    GameTarget& target =
        level.gameTargetData.emplace_back(GameTarget{.type = GameTargetType::Oil, .color = -1});
    target.amount = oiledCells;
    target.spritePath = Configure::Oil1;
}

Ref<BlockSymbolBase> BlockSymbolAt(const Board& board, CellCoord cell) {
    // Null for a cell off the board or without a piece; `LinkBlock` relies on this to skip such
    // cells.
    const Ref<Node> node = board.GetNode(cell);
    return node && node->item ? node->item->GetSymbolBase().As<BlockSymbolBase>() : nullptr;
}

// Links both ways: each part knows its main symbol, and the main symbol lists its parts. Without
// the main piece the block stays unlinked, while a missing part is merely left out.
void LinkBlock(const Board& board, const BlockSymbolData& block) {
    const Ref<BlockSymbolBase> main = BlockSymbolAt(board, block.mainNode);
    if (!main) return;
    main->isMain = true;
    for (const CellCoord cell : block.nodes) {
        const Ref<BlockSymbolBase> part = BlockSymbolAt(board, cell);
        if (!part) continue;
        part->mainNode = main;
        main->symbols.push_back(part);
    }
}

/// Every line of three or more, once for each of its cells.
std::vector<std::vector<Ref<Item>>> GetMatches(const Board& board) {
    std::vector<std::vector<Ref<Item>>> runs;
    for (const Ref<Node>& node : board.nodes) {
        // The search starts from each cell in turn, so a line of four is found four times.
        // `GenerateNoMatches` copes with the repeats.
        std::vector<Ref<Item>> run = node->FindMatches(FindDirection::None, kShortestLine);
        if (!run.empty()) runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace

void GenerateItemLayer(Board& board) {
    const LevelData& level = board.Level();
    for (const Ref<Node>& node : board.nodes) {
        if (!node->CanStoreItem()) continue;
        node->GenerateItem(level.itemLayerData[node->OrderOnBoard()]);
        // A usable cell may still be left without a piece.
        if (node->item) node->item->showSpineAnimCreate = false;
    }
}

void GenerateMovableOil(Board& board) {
    for (const Ref<Item>& item : board.GetListItem()) {
        // The data is looked up by the cell where the piece now stands. A record with zero layers
        // counts as no oil.
        const auto& oil = board.Level().itemDetailedInfomation[item->node->OrderOnBoard()].movableOil;
        if (oil && oil->layerNumber != 0) AddMovableOil(*item, oil->layerNumber);
    }
}

void GenerateOilLayer(Board& board) {
    LevelData& level = board.Level();
    // Leaves before the target is touched, so a level without oil data keeps its oil target as
    // written.
    if (level.oilLayerData.empty()) return;

    int oiledCells = 0;
    for (const Ref<Node>& node : board.nodes) {
        const OilType type = level.oilLayerData[node->OrderOnBoard()];
        if (type == OilType::None || !TakesOil(node->item)) continue;
        const std::string_view path = type == OilType::Oil1 ? Configure::Oil1 : Configure::Oil2;
        node->oil = Instantiate(path, node->Object())->Get<Oil>();
        node->oil->Object().SetName("Oil");
        ++oiledCells;
    }
    // The target counts the cells that really got oil. If the level marks ten and two hold pieces
    // that take none, the amount is eight.
    if (level.AutoOilTarget) ReplaceOilTarget(level, oiledCells);
}

void GenerateLockLayer(Board& board) {
    const std::vector<LockType>& layer = board.Level().lockLayerData;
    for (std::size_t index = 0; index < layer.size(); ++index) {
        Node& node = *board.nodes[index];
        // A lock needs only a usable cell, not a piece in it.
        if (layer[index] == LockType::None || !node.CanStoreItem()) continue;
        const std::string_view path = layer[index] == LockType::Lock1 ? Configure::Lock1 : Configure::Lock2;
        node.lockScript = Instantiate(path, node.Object())->Get<Lock>();
        node.lockScript->Object().SetName("Lock");
    }
}

void InitCakeBlock(Board& board) {
    for (const BlockSymbolData& block : board.Level().CakeBlocks) LinkBlock(board, block);
}

void InitFiveLayerBombBlock(Board& board) {
    for (const BlockSymbolData& block : board.Level().FiveLayerBombs) LinkBlock(board, block);
}

void GenerateCoveringLayer(Board& board) {
    const std::vector<CoveringData>& coverings = board.Level().screenConfigData.coveringData;
    if (coverings.empty()) return;
    // Coverings hang on the board and not on a cell, as each is set up from its own record.
    for (const CoveringData& data : coverings) {
        Instantiate(NodeLayerSymbolsSheet::Get(IDs::Covering).Path, board.Object())
            ->Get<Covering>()
            ->Init(data, board);
    }
    Log::Info("{} coverings", coverings.size());
}

// Each pass collects the lines, recolours one piece in each that is still whole, and then searches
// again, because a new colour can complete another line. It ends when a pass changes nothing:
// either no line is left or those left hold only fixed pieces.
void GenerateNoMatches(Board& board) {
    for (int pass = 0; pass < kRecolorPasses; ++pass) {
        bool recolored = false;
        for (const std::vector<Ref<Item>>& run : GetMatches(board)) {
            // Recolouring replaces a piece, so a run that has lost one is already broken.
            if (Holds(run, nullptr)) continue;
            // One changed piece is enough to break a run. For a line of three found three times,
            // the first copy recolours a piece and the other two are then skipped, so the line
            // costs one change.
            const auto random =
                std::ranges::find_if(run, [](Ref<Item> item) { return item->IsOriginRandom(); });
            if (random == run.end()) continue;
            (*random)->GenerateColor();
            recolored = true;
        }
        if (!recolored) return;
    }
}

}  // namespace Korvane::Vardelle::BoardBuilder

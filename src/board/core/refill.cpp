// When new pieces come in and when resting ones start to fall. How they do so is the cells' and the
// pieces' business.

#include <algorithm>
#include <array>

#include "board/board.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/tables/data_map_const.h"

namespace Korvane::Vardelle {
namespace {

constexpr float genearetNewItemInterval = 0.2f;
constexpr float findFillInterval = 0.01f;

// A wanted cat or coconut comes with one spawn in this many.
constexpr int kSpawnsPerCat = 2;
constexpr int kSpawnsPerCoconut = 5;

constexpr std::array coconutTypes{ItemType::Coconut1Layer, ItemType::Coconut2Layer, ItemType::Coconut3Layer};

/// Counts `timer` down, and says whether it ran out and was wound up again.
bool Due(float& timer, float interval) {
    timer -= Time::Delta();
    if (timer > 0) return false;
    timer = interval;
    return true;
}

bool OneIn(int chances) {
    return PlayRandom().Range(0, chances) == 1;
}

bool IsSpawner(const Node& node) {
    return node.CanStoreItem() && node.tile->IsSpawner;
}

/// The cats that the level still wants and of which none is on the board.
std::vector<ItemType> CheckGenerateCollectable(const Board& board) {
    std::vector<ItemType> kinds;
    for (const GameTarget& target : board.Level().gameTargetData) {
        const bool wanted = target.type == GameTargetType::Cat && target.amount > 0;
        if (wanted && !Holds(kinds, target.itemType) && board.GetItemCountInBoard(target.itemType) == 0) {
            kinds.push_back(target.itemType);
        }
    }
    return kinds;
}

bool CheckGenerateCoconut(const Board& board) {
    const GameTarget* target = board.Level().FindTarget(GameTargetType::Coconut);
    return target && board.GetItemCountInBoard(coconutTypes) < target->amount;
}

void Spawn(const Board& board, Node& node) {
    if (node.SpawnByCellNewData()) return;

    const std::vector<ItemType> cats = CheckGenerateCollectable(board);
    if (!cats.empty() && OneIn(kSpawnsPerCat)) {
        node.SpawnItemByList(cats);
    } else if (CheckGenerateCoconut(board) && OneIn(kSpawnsPerCoconut)) {
        node.SpawnItemByList(DataMapConst::coconut1Types);
    } else {
        node.SpawnItemByRatioDict();
    }
}

template <class Predicate>
bool AnyItem(const Board& board, Predicate holds) {
    return std::ranges::any_of(board.nodes,
                               [&](const Ref<Node>& node) { return node->item && holds(*node->item); });
}

}  // namespace

void Board::GenerateNewItem() {
    if (inBigCross || !Due(genearteNewItemTimer, genearetNewItemInterval)) return;
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 0; row < RowCount; ++row) {
            Node& node = *GetNode(row, column);
            if (!node.item && IsSpawner(node) && !node.inBreakerDestroying) Spawn(*this, node);
        }
    }
}

void Board::Fill() {
    if (inBigCross || !Due(findFillTimer, findFillInterval)) return;
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 0; row < RowCount; ++row) {
            const Ref<Item> item = GetNode(row, column)->item;
            if (item && item->Movable() && item->FillDown()) break;
        }
    }
}

bool Board::CanGenerateNewItem() const {
    // An empty cell is open to a spawner above it only if the spawner is empty too.
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) { return !node->item && IsSpawner(*node); });
}

bool Board::HasItemCanFill() const {
    return AnyItem(*this, [](Item& item) { return item.Movable() && item.GetNextNodeContainer(); });
}

bool Board::HasItemDropping() const {
    return AnyItem(*this, [](const Item& item) { return item.dropping; });
}

bool Board::HasItemDestroying() const {
    return AnyItem(*this, [](const Item& item) { return item.destroying; });
}

bool Board::HasItemSwapping() const {
    return AnyItem(*this, [](const Item& item) { return item.swapping; });
}

bool Board::HasNodeLastDestroyingTimerGreaterThanZero() const {
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) { return node->lastItemDestroyTimer > 0; });
}

}  // namespace Korvane::Vardelle

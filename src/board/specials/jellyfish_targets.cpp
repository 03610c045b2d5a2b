/*
 * Picks the cells that jellyfish fly to, in two steps. The first filters the whole board down to
 * cells that can still be struck and are not yet claimed; the second draws one open target at
 * random and then a cell that serves it, or failing that a resting cookie. Neither step changes
 * the board. The caller has to enter its choices in butterflyTargetNodes and
 * butterflyFlyingToList, which are read here to keep later draws away from them.
 */
#include "board/specials/jellyfish_targets.h"

#include "board/board.h"
#include "board/core/piece_choice.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

using Cells = std::vector<Ref<Node>>;

// Works on its own copy, so the caller's list stays whole for a second filter.
Cells Where(Cells cells, auto fits) {
    std::erase_if(cells, [&fits](Ref<Node> cell) { return !fits(*cell); });
    return cells;
}

/// Whether a blow to this cell itself brings the target nearer.
bool Serves(const Node& cell, const GameTarget& target) {
    const ItemType kind = cell.item ? cell.item->type : ItemType::None;
    switch (target.type) {
        case GameTargetType::Cookie: return IsCookie(kind) && ColorOf(kind) == target.color;
        case GameTargetType::Stone: return IsStone(kind);
        case GameTargetType::Coconut: return IsCoconut(kind);
        case GameTargetType::Chocolate: return IsChocolate(kind);
        case GameTargetType::Firefly: return kind == ItemType::FireflyBox;
        case GameTargetType::Oil: return cell.oil != nullptr;
        case GameTargetType::Jelly: return cell.jelly != nullptr;
        case GameTargetType::Lock: return cell.lockScript != nullptr;
        // The carpet has to spread, so the cells that lack it are the useful ones.
        case GameTargetType::Footcloth: return !cell.footcloth;
        default: return false;
    }
}

/// The pieces that stand between a cat and the bottom of the board.
Cells CellsUnderCats(const Cells& candidates) {
    Cells found;
    for (const Ref<Node> cat : candidates) {
        if (!cat->item || !cat->item->IsCollectable()) continue;
        for (Ref<Node> below = cat->BottomNeighbor(); below; below = below->BottomNeighbor()) {
            // Walks down to the last row, past other cats. A piece below two cats is listed twice
            // and so is twice as likely to be drawn.
            if (below->item && !below->item->IsCollectable()) found.push_back(below);
        }
    }
    return found;
}

Cells CellsOverBears(const LevelData& level) {
    Cells found;
    for (const TargetBearData& bear : level.bearLayerData) {
        for (const Ref<Node> cell : bear.nodes) {
            if (cell && cell->item && cell->jelly) found.push_back(cell);
        }
    }
    return found;
}

// Cats and bears are served by cells near them and not by what a cell holds, so they need searches
// of their own.
Cells CellsFor(const GameTarget& target, const LevelData& level, const Cells& candidates) {
    if (target.type == GameTargetType::Cat) return CellsUnderCats(candidates);
    if (target.type == GameTargetType::Bear) return CellsOverBears(level);
    return Where(candidates, [&target](const Node& cell) { return Serves(cell, target); });
}

bool HoldsRestingCookie(const Node& cell) {
    const Ref<Item> piece = cell.item;
    return piece && piece->IsCookie() && !IsInMotion(*piece);
}

}  // namespace

Cells GetButterflyCandidates(const Board& board) {
    return Where(board.nodes, [&board](const Node& cell) {
        if (!cell.CanStoreItem()) return false;
        const Ref<Item> piece = cell.item;
        // A cell without a piece is worth a visit only for its jelly.
        if (!piece) return cell.jelly != nullptr;
        return !piece->destroying && !piece->disableDestroy && !piece->IsCookieRainbow() &&
               !piece->IsButterfly() && !Holds(board.butterflyFlyingToList, piece);
    });
}

Ref<Node> GetButterflyTarget(const Board& board, const Cells& list) {
    std::vector<const GameTarget*> open;
    for (const GameTarget& target : board.Level().gameTargetData) {
        if (target.IsOpen()) open.push_back(&target);
    }
    if (open.empty()) return nullptr;
    // Each open target has the same chance, however much of it is left.
    const GameTarget& target = *PlayRandom().Pick(open);

    Cells cells = Where(CellsFor(target, board.Level(), list), [&](Node& cell) {
        // Tested again because the searches for cats and bears can return cells that never passed
        // the candidate filter.
        if (cell.item && cell.item->IsCookieRainbow()) return false;
        return target.type == GameTargetType::Chocolate || !board.butterflyTargetNodes.contains(cell);
    });
    // Also reached by targets that Serves does not know, such as Bomb or Line.
    if (cells.empty()) cells = Where(list, HoldsRestingCookie);
    return cells.empty() ? nullptr : PlayRandom().Pick(cells);
}

}  // namespace Korvane::Vardelle

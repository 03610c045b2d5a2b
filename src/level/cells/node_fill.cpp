// Which piece may fall into a cell.

#include <algorithm>
#include <cstdlib>

#include "board/board.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

/// Ends the walk up a chain of portals that leads back into itself.
constexpr int kMostPortalJumps = 100;

/// Walks up from `target`, and through the portals that lead to it, looking for a piece or a spawner.
bool CanStillBeFedFromAbove(const Node& target) {
    Ref<Node> cell = target.Neighbor(0, 0);
    for (int jumps = 0; cell && jumps < kMostPortalJumps;) {
        if (!cell->CanStoreItem() || cell->covering || cell->bottomBar || cell->lockScript || cell->oil) {
            return false;
        }
        if (cell->item) return cell->item->Movable();
        if (cell->tile->IsSpawner) return true;

        const Ref<Node> entrance = cell->PortalEntrance();
        if (entrance) ++jumps;
        cell = entrance ? entrance : cell->TopNeighbor();
    }
    return false;
}

}  // namespace

bool Node::CanFillDown(const Node& sourceNode) const {
    if (!CanStoreItem() || item) return false;
    const bool slides = sourceNode.i == i - 1 && std::abs(sourceNode.j - j) == 1;
    return !slides || !CanStillBeFedFromAbove(*this);
}

Ref<Node> Node::PortalEntrance() const {
    const auto isThis = [this](Ref<Node> exit) { return exit.Get() == this; };
    if (board->multiFromTo) {
        for (const auto& [entrance, exits] : board->dictMultipleNodeFromTo) {
            if (std::ranges::any_of(exits, isThis)) return entrance;
        }
    } else {
        for (const auto& [entrance, exit] : board->fromToNodeDict) {
            if (isThis(exit)) return entrance;
        }
    }
    return nullptr;
}

}  // namespace Korvane::Vardelle

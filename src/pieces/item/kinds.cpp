/*
 * Answers what a piece may do in its present state: move, match, be destroyed or be turned into a
 * special. An attached `mSymbolBase` decides the first three alone. Otherwise the answer comes
 * from the type, the layers on the cell or piece, and whether a bomb is on its second round.
 */
#include "board/board.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/blocks/symbol_base.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"

namespace Korvane::Vardelle {

Board& Item::GetBoard() const {
    // `mBoard` stays null until first asked for, and OnDestroy takes null to mean that there are
    // no lists to clean.
    if (!mBoard) mBoard = Board::Instance();
    return *mBoard;
}

bool Item::Movable() const {
    if (mSymbolBase) return mSymbolBase->Movable();
    if (!IsMovableKind(type) || !node) return false;
    // A lock of type None does not hold the piece, though HasUpperLayer goes by its presence
    // alone.
    const bool locked = node->lockScript && node->lockScript->type != LockType::None;
    const bool oiled = node->oil && node->oil->type != OilType::None;
    return !locked && !oiled;
}

bool Item::Matchable() const {
    if (mSymbolBase) return mSymbolBase->Matchable();
    return IsMatchableKind(type) && !(IsBombBreaker() && isSecondBomb);
}

bool Item::Destroyable() const {
    if (mSymbolBase) return mSymbolBase->Destroyable();
    // A cat can be hit only while movable oil or a lock is there to take the blow.
    if (IsCat(type)) return movableOil || (node && node->lockScript);
    if (IsCookieRainbow()) return HasUpperLayer();
    if (IsMonster() || IsFactory() || IsFireflyBox()) return false;
    if (IsCake()) return layerNumber != 1;

    // An armed bomb still owes its successor. The one that came back owes none, and waits for its own time.
    const bool cameBack = IsBombBreaker() && isSecondBomb && next == ItemType::None;
    return !cameBack;
}

bool Item::HasUpperLayer() const {
    return node && (node->lockScript || node->oil || movableOil);
}

bool Item::CanChangeToBreakerByRainbow(Ref<Item> item) {
    return item && !item->HasUpperLayer() && !item->IsTimebomb() && !item->IsEgg();
}

bool Item::IsOriginRandom() const {
    return GetBoard().Level().itemDetailedInfomation.at(node->OrderOnBoard()).isOriginalRandom;
}

bool Item::HoldsItsCell() const {
    // A cell may already belong to another piece, so callers test this before they clear
    // `node->item`.
    return node && node->item.Get() == this;
}

}  // namespace Korvane::Vardelle

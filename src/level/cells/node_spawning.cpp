// Which new piece a cell gets. Making its object is the builders' work.

#include "board/board.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "level/spawn/ratio_manager.h"
#include "pieces/builders/item_creator.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

void DropIn(Ref<Item> item) {
    if (item) item->Generating();
}

}  // namespace

void Node::GenerateItem(ItemType kind) {
    // A random cookie is a request, not a kind to build, so it goes to the overload that draws a
    // colour.
    if (kind == ItemType::CookieRandom) return GenerateItem();
    InstantiateItem(kind);
}

void Node::GenerateItem() {
    // The piece still in the cell decides: a butterfly is followed by a butterfly, anything else
    // by a plain cookie.
    const bool butterfly = item && item->IsButterfly();
    // A board of one colour would be a single match, so such a level draws from all six.
    const int levelColors = board->Level().ColorCount;
    const int colors = butterfly || levelColors == 1 ? kColorCount : levelColors;
    const int color = PlayRandom().Range(1, colors + 1);
    InstantiateItem(butterfly ? ButterflyOf(color) : CookieOf(color));
}

void Node::GenerateItemRandomByList(std::span<const ItemType> kinds) {
    // Going through `GenerateItem` lets the list hold `CookieRandom`, which `SpawnItemByList`
    // would hand to the builder as it stands.
    GenerateItem(PlayRandom().Pick(kinds));
}

void Node::ReplaceItem(ItemType kind) {
    // The old piece must be gone at once, before the new one is built in the same cell.
    if (item) DestroyImmediate(item->Object());
    GenerateItem(kind);
    if (item) item->showSpineAnimCreate = false;
}

void Node::DestroyCurrentItemDirect() {
    inBreakerDestroying = false;
    if (item) DestroyImmediate(item->Object());
}

// False means that the level prescribes nothing for this cell at the current move count, so the
// caller can choose a piece in another way.
bool Node::SpawnByCellNewData() {
    CellNewData* script = board->Level().screenConfigData.GetCellNewData(Coord());
    const std::optional<ItemCreator> spawn = script ? script->GetCreator(board->MoveUsed) : std::nullopt;
    if (!spawn) return false;
    DropIn(InstantiateItem(*spawn));
    return true;
}

void Node::SpawnItemByList(std::span<const ItemType> kinds) {
    DropIn(InstantiateItem(PlayRandom().Pick(kinds)));
}

void Node::SpawnItemByRatioDict() {
    // The weights of the level drive this draw, and the bonus time after play is passed on as a
    // separate case.
    DropIn(InstantiateItem(RatioMgr::GetRandomItem(board->state == GameState::BonusTime)));
}

}  // namespace Korvane::Vardelle

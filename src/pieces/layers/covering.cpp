/*
 * Runs a covering from its laying to its opening. Init claims the cells and starts listening for
 * destroyed pieces; OnCollect counts a piece at once and sends off a copy, and OnCollected counts
 * it again on landing. Destroy frees the cells when the shown count runs out.
 */
#include "pieces/layers/covering.h"

#include <fmt/core.h>

#include "board/board.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/scene/scene.h"
#include "fx/flights/bezier_fly_object.h"
#include "level/cells/game_util.h"
#include "level/cells/node.h"
#include "level/spawn/screen_config_data.h"
#include "pieces/item.h"
#include "shell/events/messenger.h"
#include "shell/resources/sprite_factory.h"

namespace Korvane::Vardelle {

void Covering::Init(const CoveringData& data, Board& board) {
    spriteColor = data.wantedColor;
    countCurrent = countShow = data.wantedCount;

    const CellCoord leftBottomCoord = GameUtil::ConvertCoord(board.Level(), data.rowIndex, data.columnIndex);
    for (const Ref<Node>& node : board.nodes) {
        // Row numbers grow downwards, so they are subtracted from the corner's. With the corner at
        // row 5 and a height of 3, row 3 gives 2 and is covered, while row 2 gives 3 and is not.
        const int up = leftBottomCoord.row - node->i;
        const int right = node->j - leftBottomCoord.column;
        if (up < 0 || up >= data.height || right < 0 || right >= data.width) continue;
        node->covering = this;
        containNodes.push_back(node);
    }

    // Takes the first and last covered cells as opposite corners, which relies on the order of
    // board.nodes and needs at least one covered cell.
    const Vec3 topLeft = containNodes.front()->WorldPosition();
    const Vec3 bottomRight = containNodes.back()->WorldPosition();
    Object().SetLocalPosition((topLeft + bottomRight) / 2.0f);
    // The corners are cell centres, so one cell is added: three cells of 1.28 span 2.56 + 1.28 =
    // 3.84.
    border->size = Vec2{glm::abs(bottomRight - topLeft)} + board.nodeSize;
    wantedItem->sprite = GameFactoryMgr::GetSpriteFactory().GetSprite(fmt::format("f{}", spriteColor));
    Refresh();

    Messenger::AddListener(MessageEvents::Game::ItemDestroyed, this, &Covering::OnCollect);
}

void Covering::OnCollect(Item& item) {
    // Item colours start at 1 and spriteColor at 0, so 2 here wants colour 3. At zero, enough
    // copies are already under way.
    if (item.color != spriteColor + 1 || countCurrent == 0) return;
    --countCurrent;

    SceneObject& copy = *Instantiate("Prefabs/FlyObjectInGame/BezierFlyObject");
    copy.Get<SpriteRenderer>()->sprite = wantedItem->sprite;
    copy.SetPosition(item.Object().Position());
    // The covering may be gone before the copy lands, so the callback tests its reference.
    copy.Get<BezierFlyObject>()->BezierFly(Object().Position(), [covering = Ref<Covering>{this}] {
        if (covering) covering->OnCollected();
    });
}

void Covering::OnCollected() {
    --countShow;
    Refresh();
    if (countShow <= 0) Destroy();
}

void Covering::Refresh() {
    text->text = std::to_string(countShow);
}

void Covering::Destroy() {
    for (const Ref<Node>& node : containNodes) node->covering = nullptr;
    // The freed pieces may already stand in a line, and nothing else need move to show it.
    containNodes.front()->board->SetNeedFindMatches(true);
    engine::Destroy(Object());
}

}  // namespace Korvane::Vardelle

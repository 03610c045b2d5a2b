/*
 * Keeps a row for each target, built by `Init` from the board's level. Two counts drive a row: one
 * update shows the target's live amount, the other counts landed icons down from the starting
 * amount, and whichever reaches zero first brings the tick. The rows point into the level's list
 * of targets, so its elements must stay where they are after `Init`.
 */
#include "ui_level/bars/ui_target.h"

#include <algorithm>

#include "board/board.h"
#include "engine/anim/clips/animator.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "level/model/level_data.h"
#include "shell/util/util.h"
#include "ui_level/widget_helpers.h"

namespace Korvane::Vardelle {
namespace {

/// The width of a row and the gap between two.
constexpr float itemSize = 45;
constexpr float itemSpace = 19;
/// With more targets than this the rows shrink to fit.
constexpr float kRoomForRows = 4;
/// Opacity lost in a second.
constexpr float kFadeRate = 3;
constexpr TargetIconSizes kIconSizes{.firefly = Vec2{75, 75}, .bear = Vec2{35, 55}};

}  // namespace

void UITarget::Init() {
    const std::vector<GameTarget>& targets = board->Level().gameTargetData;
    const Ref<SceneObject> itemContainer = Object().Find("ItemContainer");
    const auto count = static_cast<float>(targets.size());
    // Eight targets are drawn at half size, 4 / 8.
    if (count > kRoomForRows) itemContainer->SetLocalScale(kRoomForRows / count);

    // Centres the rows on the container: for three targets `place` runs -1, 0, 1, which puts them
    // at -64, 0 and 64.
    float place = -(count - 1) / 2;
    for (const GameTarget& target : targets) {
        const Ref<SceneObject> row = Instantiate(kRowPath, itemContainer);
        row->SetLocalPosition({place++ * (itemSize + itemSpace), 0, 0});
        ShowTarget(*row, "Icon", target, kIconSizes);
        targetItems.push_back({&target, row, row->GetInChildren<Text>(), target.amount, target.amount});
    }
}

void UITarget::UpdateTargetAmount() {
    for (Row& row : targetItems) {
        const int amount = row.target->amount;
        if (amount <= 0) {
            row.Complete();
            continue;
        }
        // The animation is triggered only when the number falls, so a redraw with the same amount
        // leaves the row still.
        if (amount < row.shown) row.object->Get<Animator>()->SetTrigger("OnCollect");
        row.Show(amount);
    }
}

// If a redraw already shows 3 and this icon takes `awaited` from 5 to 4, the row stays at 3 until
// the icons catch up. The target is matched by address, so a copy of one finds no row and is
// ignored.
void UITarget::UpdateTargetAmount(const GameTarget& target) {
    const auto row = std::ranges::find(targetItems, &target, &Row::target);
    if (row == targetItems.end()) return;

    // A redraw from the live amounts may have run ahead of the icons, and the number must not climb back.
    row->Show(std::min(row->shown, --row->awaited));
    row->object->Get<Animator>()->SetTrigger("OnCollect");
    if (row->awaited <= 0) row->Complete();
}

Vec3 UITarget::GetTargetItemPosition(const GameTarget& wantTarget) const {
    // With no rows there is no first one to fall back on, so the panel's own position serves.
    if (targetItems.empty()) return Object().Position();
    const auto row = std::ranges::find(targetItems, &wantTarget, &Row::target);
    return Util::GetUIItemPosition(*(row == targetItems.end() ? targetItems.front() : *row).object);
}

void UITarget::Update() {
    if (hide) canvasGroup->alpha = Clamp01(canvasGroup->alpha - kFadeRate * Time::Delta());
}

void UITarget::Row::Show(int count) {
    shown = count;
    ShowNumber(*text, count);
}

void UITarget::Row::Complete() const {
    SceneObject& tick = *object->Find("Image");
    // Both updates can complete the same row; the active tick makes the later call do nothing.
    if (tick.ActiveSelf()) return;
    tick.SetActive(true);
    text->SetEnabled(false);
    object->Get<Animator>()->SetBool("OnComplete", true);
}

}  // namespace Korvane::Vardelle

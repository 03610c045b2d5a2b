/*
 * Plays the banner in two parts joined by the `hide` flag. A routine slides the content in, then
 * raises the flag and sends the fish off; from then on `Update` fades the banner and counts the
 * time until it turns the object off.
 */
#include "ui_level/bars/ui_popup_target.h"

#include "board/board.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "level/model/level_data.h"
#include "ui_level/widget_helpers.h"

namespace Korvane::Vardelle {
namespace {

// In seconds.
constexpr float kSlideDelay = 0.35f;
constexpr float kSlideTime = 0.7f;
constexpr float kBeat = 0.2f;
constexpr float kSwimTime = 0.9f;
constexpr float kHideTime = 2;
/// Opacity lost in a second.
constexpr float kFadeRate = 0.75f;
constexpr TargetIconSizes kIconSizes{.bear = Vec2{35, 55}};

}  // namespace

void UIPopupTarget::Show() {
    Object().SetActive(true);
    for (const GameTarget& target : board->Level().gameTargetData) {
        ShowTarget(*Instantiate("TargetItem", targetItemUIPrefab, targetContainer), "Image", target,
                   kIconSizes);
    }
    StartRoutine(Present());
}

Routine UIPopupTarget::Present() {
    co_await WaitSeconds{kSlideDelay};
    TweenMoveY(content, endPosTrans->Position().y, kSlideTime).SetEase(Ease::OutQuint);
    // The tween runs on its own, so the routine waits out its length and a beat, 0.7 + 0.2 = 0.9
    // seconds.
    co_await WaitSeconds{kSlideTime + kBeat};
    RestartEffect(*fxFishPopLocal);
    co_await WaitSeconds{kBeat};

    hide = true;
    RestartEffect(*fxFishPop);
    fish->Play("move", true);
    TweenMoveX(fish->Object(), fishEndPoint->Position().x, kSwimTime).SetEase(Ease::InBack);
}

void UIPopupTarget::Update() {
    if (!hide) return;
    hideTimer += Time::Delta();
    defaultContent->alpha = Clamp01(defaultContent->alpha - kFadeRate * Time::Delta());
    // Full opacity is gone after about 1.33 seconds, but the object stays active for 2, longer
    // than the swim of 0.9.
    if (hideTimer > kHideTime) Object().SetActive(false);
}

}  // namespace Korvane::Vardelle

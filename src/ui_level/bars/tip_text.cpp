/*
 * Chains two rises on one graphic, the first with a fade-in and the second with a fade-out, parted
 * by a pause.
 */
#include "ui_level/bars/tip_text.h"

#include "engine/anim/tweens/tweens.h"
#include "engine/ui/graphic.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.5f;
constexpr float kStaySeconds = 1;

}  // namespace

void TipText::FlyTo(Graphic& graphic) {
    SceneObject& tip = graphic.Object();
    // Both heights are measured from here: a tip at 10 rises to 60, then to 110.
    const float startY = tip.LocalPosition().y;
    tip.SetActive(true);
    graphic.color.a = 0;
    TweenSequence(graphic)
        .Then(TweenLocalMoveY(tip, startY + kRise, kRiseSeconds))
        .With(TweenFade(graphic, 1, kRiseSeconds))
        .Wait(kStaySeconds)
        .Then(TweenLocalMoveY(tip, startY + 2 * kRise, kRiseSeconds))
        .With(TweenFade(graphic, 0, kRiseSeconds));
}

}  // namespace Korvane::Vardelle

/*
 * Moves the content in and out in two ways, by animator states or by sliding, and both share the
 * backdrop's fade. Nothing here deactivates the popup once it is hidden.
 */
#include "shell/widgets/ex_panel.h"

#include "engine/anim/clips/animator.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBackdropAlpha = 0.75f;
constexpr float kBackdropSeconds = 0.35f;
/// The part of a pop's length that is spent blending into it.
constexpr float kPopTransition = 0.05f;
constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.5f;
// Just shorter than the slide out, so that the alpha is restored at 0.49 s, before `onComplete`
// runs at 0.5 s.
constexpr float kFadeOutSeconds = 0.49f;

}  // namespace

void ExPanel::Show() {
    FadeBackdropIn();
    Content().Get<Animator>()->CrossFadeNormalized("PanelContentPopShow", kPopTransition);
}

void ExPanel::Hide() {
    FadeBackdropTo(0);
    Content().Get<Animator>()->CrossFadeNormalized("PanelContentPopOut", kPopTransition);
}

void ExPanel::Show(Vec3 endPos) {
    FadeBackdropIn();
    TweenLocalMoveY(Content(), endPos.y, kSlideInSeconds).SetEase(Ease::OutQuint);
}

void ExPanel::Hide(Vec3 endPos, std::function<void()> onComplete) {
    FadeBackdropTo(0);

    const Ref<CanvasGroup> group = Content().GetOrAdd<CanvasGroup>();
    // Neither way in touches the group's alpha, so without this reset the content would be
    // invisible when shown again.
    TweenFade(group, 0, kFadeOutSeconds).OnComplete(group, [group] { group->alpha = 1; });

    Tween& slide = TweenLocalMoveY(Content(), endPos.y, kSlideOutSeconds).SetEase(Ease::OutQuad);
    if (onComplete) slide.OnComplete(this, std::move(onComplete));
}

void ExPanel::FadeBackdropIn() {
    // A way in starts from clear, whatever an earlier fade left; a way out starts from the present
    // colour.
    if (FadePanel) Object().Get<Image>()->color = kClear;
    FadeBackdropTo(kBackdropAlpha);
}

void ExPanel::FadeBackdropTo(float alpha) {
    if (FadePanel) TweenFade(Object().Get<Image>(), alpha, kBackdropSeconds);
}

}  // namespace Korvane::Vardelle

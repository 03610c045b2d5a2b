/*
 * Animates one reward bubble of the gift page. `Show` lifts it from `starPos` to `endPos` frame by
 * frame and then lets it bounce to full size, while `Hide` bursts the bubble and shrinks what is
 * inside. Both start routines and return at once, so the caller must time its own next steps.
 */
#include "ui_meta/chests/ui_gift_prop.h"

#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "fx/skeletons/attach_to_spine_bone.h"
#include "shell/config/paths/sound_paths.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kRiseSeconds = 0.5f;
/// Its size as it arrives, from which it bounces to its own.
constexpr float kArrivalScale = 0.8f;
constexpr float kBounceSeconds = 1;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

void UIGiftProp::SetProp(const Sprite* sprite, int count) {
    // A null sprite or a count below 1 leaves the icon or the text as it was.
    if (sprite) icon->sprite = sprite;
    if (count > 0) amount->SetText(fmt::format("x{}", count));
}

void UIGiftProp::Show() {
    Object().SetActive(true);
    StartRoutine(FlyIn());
}

Routine UIGiftProp::FlyIn() {
    // Keeps the prop invisible until the first step of the loop has moved it to its start.
    Object().SetLocalScale(0);
    AudioManager::Instance().PlaySound(Configure::sound_ui_giftopen_bubble_show);
    for (float elapsed = 0; elapsed < kRiseSeconds;) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        // The last frame may overshoot the half second, so progress is capped at 1. After 0.25
        // seconds it is 0.5, which puts the prop halfway up at scale 0.4.
        const float progress = Clamp01(elapsed / kRiseSeconds);
        Object().SetLocalScale(kArrivalScale * progress);
        Object().SetPosition(Lerp(starPos->Position(), endPos->Position(), progress));
    }
    bubble->Play("idle", true);
    TweenScale(Object(), 1, kBounceSeconds).SetEase(Ease::OutBounce);
}

void UIGiftProp::Hide() {
    StartRoutine(Burst());
}

Routine UIGiftProp::Burst() {
    AudioManager::Instance().PlaySound(Configure::sound_ui_giftopen_bubble_hide);
    co_await NextFrame{};
    bubble->Play("disappear", false);
    // The contents stop following the bubble before they shrink by themselves.
    inner->SetEnabled(false);
    TweenScale(inner->Object(), 0, kVanishSeconds).SetEase(Ease::InBack);
    PlayParticles(*fx);
}

}  // namespace Korvane::Vardelle

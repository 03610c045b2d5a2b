/*
 * Builds an on/off button from the events of the object's relay. A press sets `inDown`, and only
 * then can a release or an exit end it. Both go through EndPress, which shows the normal sprite of
 * whichever state holds by then.
 */
#include "shell/widgets/buttons/ex_button.h"

#include "engine/anim/clips/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"

namespace Korvane::Vardelle {
namespace {

/// The part of a state's length that is spent blending into it.
constexpr float kTransition = 0.1f;

}  // namespace

bool EXButton::Interactable() const {
    // The object must carry a `Button`, as the result is used unchecked.
    return Object().Get<Button>()->Interactable();
}

void EXButton::SetInteractable(bool value) {
    Object().Get<Button>()->SetInteractable(value);
}

void EXButton::SetOffSprite() {
    buttonOff = true;
    ShowSprite(&EXSpriteSwap::PressedSprite);
}

void EXButton::OnCreate() {
    UUIEventListener& relay = UUIEventListener::Get(Object());
    relay.OnPointDownEvent.Add(this, [this](auto&...) { OnPointDown(); });
    relay.OnPointUpEvent.Add(this, [this](auto&...) { OnPointUp(); });
    relay.OnPointExitEvent.Add(this, [this](auto&...) { OnPointExit(); });
    relay.OnDragEvent.Add(this, [this](auto&... event) { DragCallback(event...); });
}

void EXButton::OnPointDown() {
    if (!Interactable()) return;
    inDown = true;
    FadeTo("ButtonDown");
    AudioManager::Instance().PlaySoundButtonClick();
    ShowSprite(&EXSpriteSwap::PressedSprite);
}

void EXButton::OnPointUp() {
    if (!Interactable() || !inDown) return;
    // Flipped before EndPress, which picks the sprite by this flag.
    buttonOff = !buttonOff;
    EndPress();
}

// Sliding off cancels the press: `buttonOff` keeps its value, and the later release finds `inDown`
// cleared and does nothing.
void EXButton::OnPointExit() {
    if (Interactable() && inDown) EndPress();
}

void EXButton::EndPress() {
    inDown = false;
    FadeTo("ButtonUp");
    ShowSprite(&EXSpriteSwap::NormalSprite);
}

void EXButton::FadeTo(std::string_view state) {
    if (const Ref<Animator> animator = Object().Get<Animator>()) {
        animator->CrossFadeNormalized(state, kTransition);
    }
}

void EXButton::ShowSprite(const Sprite* EXSpriteSwap::*which) {
    // If the off look has only a normal sprite, a press in the off state shows the on look's
    // pressed one. With neither set, the image keeps what it has.
    const Sprite* sprite = buttonOff && OffSpriteSwap.*which ? OffSpriteSwap.*which : OnSpriteSwap.*which;
    if (sprite) Object().Get<Image>()->sprite = sprite;
}

}  // namespace Korvane::Vardelle

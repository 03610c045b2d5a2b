/*
 * Pointer events set the animator's triggers, while Update repaints one outline from the button's
 * present state. A missing button counts as not interactable, so its presses are ignored.
 */
#include "shell/widgets/buttons/button_transition.h"

#include "engine/anim/clips/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"

namespace Korvane::Vardelle {
namespace {

constexpr Color kGrayOutline = Color::Hex(0x515151);

}  // namespace

void ButtonTransition::OnStart() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
    if (!m_Button) m_Button = Object().Get<Button>();

    for (const Ref<Text>& text : Object().GetAllInChildren<Text>()) {
        if (text->style.outlineWidth <= 0) continue;
        outlined = text;
        // Kept before Update can paint over it, as this is the colour to go back to.
        originOutlineColor = text->style.outlineColor;
        return;
    }
}

void ButtonTransition::Update() {
    if (!useGrayEffect || !outlined) return;
    outlined->style.outlineColor = Interactable() ? originOutlineColor : kGrayOutline;
}

void ButtonTransition::OnPointerDown(const PointerEvent&) {
    if (!Interactable()) return;
    if (m_Animator) m_Animator->SetTrigger(m_Pressed);
    AudioManager::Instance().PlaySoundButtonClick();
}

void ButtonTransition::OnPointerUp(const PointerEvent&) {
    // The state is asked again here: a button disabled during the press gets no release trigger.
    if (Interactable() && m_Animator) m_Animator->SetTrigger(m_Clicked);
}

bool ButtonTransition::Interactable() const {
    return m_Button && m_Button->Interactable();
}

}  // namespace Korvane::Vardelle

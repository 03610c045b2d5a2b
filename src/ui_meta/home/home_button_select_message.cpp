/*
 * Switches a tab between its selected and resting looks when the strip announces a page: the
 * handler compares the page's index with the tab's own, stores the result and redraws.
 */
#include "ui_meta/home/home_button_select_message.h"

#include "engine/anim/clips/clip_player.h"
#include "ui_meta/home/global_delegate.h"

namespace Korvane::Vardelle {

void HomeButtonSelectMessage::OnEnable() {
    GlobalDelegate::OnHomeButtonSelect().Add(this, [this](Ref<Button>, int index) {
        selected = index == m_ButtonIndex;
        ShowSelection();
    });
    // The event tells of later turns alone, so the look is first drawn from the stored state.
    ShowSelection();
}

void HomeButtonSelectMessage::OnDisable() {
    GlobalDelegate::OnHomeButtonSelect().Remove(this);
}

void HomeButtonSelectMessage::ShowSelection() {
    Object().Find("Rect1")->SetActive(!selected);
    Object().Find("Rect2")->SetActive(selected);
    ClipPlayer& anim = *Object().Get<ClipPlayer>();
    if (selected) {
        anim.Play();
    } else {
        anim.Stop();
    }
}

}  // namespace Korvane::Vardelle

/*
 * Gives panels their common life cycle: widgets are found on creation, refreshes are subscribed on
 * start, and closing and destruction are reported to UIManager, which keeps the record of existing
 * panels.
 */
#include "shell/panels/base_ui_panel.h"

#include "board/board.h"
#include "engine/anim/clips/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"

namespace Korvane::Vardelle {

void BaseUIPanel::OnCreate() {
    btnClose = FindGameObject<Button>("ButtonClose");
    if (btnClose) btnClose->onClick.Add(this, &BaseUIPanel::OnClose);
    Object().GetOrAdd<CanvasGroup>();
    m_Animator = Object().Get<Animator>();
    // Comes last, so that overrides can already use the close button, the canvas group and the
    // animator.
    FindComponents();
}

void BaseUIPanel::OnStart() {
    // The subscription ends with the panel.
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &BaseUIPanel::RefreshView);

    const Ref<Image> backdrop = Object().Get<Image>();
    // Decided once, at the start. Hidden dialogs of another kind count too, as long as they exist.
    if (backdrop && UIManager::Instance().HasPanelOnBack(*this) && HideBGImage()) backdrop->SetEnabled(false);
}

void BaseUIPanel::OnDestroy() {
    // The manager forgets this panel before the event fires, so a subscriber that asks for the
    // same kind does not get the dying one.
    UIManager::Instance().OnPanelDestroyed(*this);
    OnDestroyedEvent();
}

void BaseUIPanel::OnClose() {
    UIManager::Instance().HidePanel(*this, true);
}

void BaseUIPanel::ShowInAnim() {
    // Needs an Animator on the panel's root.
    m_Animator->Play(animShow);
}

void BaseUIPanel::HideInAnim() {
    m_Animator->Play(animHide);
}

Ref<Board> BaseUIPanel::GetBoard() {
    // Searches again on each call while the handle is empty.
    if (!m_Board) m_Board = FindComponent<Board>();
    return m_Board;
}

Ref<SceneObject> BaseUIPanel::FindGameObject(std::string_view path) const {
    const Ref<SceneObject> content = Object().Find("Content");
    return content ? content->Find(path) : nullptr;
}

Ref<Button> BaseUIPanel::DelegateButton(std::string_view path, std::function<void()> action) {
    const Ref<Button> button = FindGameObject<Button>(path);
    if (button) {
        button->onClick.Add(this, std::move(action));
    } else {
        ReportFault("\"{}\" has no button \"Content/{}\"", Object().Name(), path);
    }
    return button;
}

}  // namespace Korvane::Vardelle

#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "shell/panels/ui_type.h"
#include "shell/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;

/// The base of every dialog and page. It sits on the root of the panel's template, whose widgets are under
/// the child "Content"; an image on the root is the backdrop that dims the screen.
class BaseUIPanel : public Component {
public:
    /// Binds "Content/ButtonClose", if there is one, and calls `FindComponents`. An override calls this.
    void OnCreate() override;
    /// Subscribes `RefreshView` to "UI_Refresh", and switches the backdrop off over another dialog.
    void OnStart() override;
    /// An override calls this.
    void OnDestroy() override;

    virtual UIType GetUIType() const = 0;

    virtual void FindComponents() {}
    virtual void SetData(std::any value) { data = std::move(value); }
    virtual void PlaySound() {}
    /// Runs on every "UI_Refresh", also while the panel is hidden.
    virtual void RefreshView() {}
    /// The panel manager calls it on a panel that it has just made or resumed.
    virtual void Show() {}
    /// The ends of the show and close animations.
    virtual void OnFrameShowComplete() {}
    virtual void OnFrameCloseComplete() { OnClose(); }
    /// Whether the backdrop goes when another dialog already dims the screen.
    virtual bool HideBGImage() const { return true; }
    /// Hides and destroys the panel.
    virtual void OnClose();

    Event<> OnDestroyedEvent;

protected:
    void ShowInAnim();
    void HideInAnim();

    /// Empty outside a level.
    Ref<Board> GetBoard();

    /// The object at `path` under "Content".
    Ref<SceneObject> FindGameObject(std::string_view path) const;
    template <class T>
    Ref<T> FindGameObject(std::string_view path) const {
        const Ref<SceneObject> found = FindGameObject(path);
        return found ? found->Get<T>() : nullptr;
    }

    /// Binds the button at `path` under "Content". A missing one is a fault.
    Ref<Button> DelegateButton(std::string_view path, std::function<void()> action);
    /// `DelegateButton("ButtonSound", &SettingPage::OnSound)`
    template <std::derived_from<BaseUIPanel> Self>
    Ref<Button> DelegateButton(std::string_view path, void (Self::*method)()) {
        return DelegateButton(path, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

    Ref<Button> btnClose;
    Ref<Animator> m_Animator;
    std::string animShow = "FrameShow";
    std::string animHide = "FrameClose";
    std::any data;

private:
    Ref<Board> m_Board;
};

}  // namespace Korvane::Vardelle

#pragma once

#include <any>
#include <deque>
#include <map>
#include <vector>

#include "shell/panels/ui_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class BaseUIPanel;
class GameMainPage;

/// The kind of each panel class that can be asked for by class alone.
template <class Panel>
inline constexpr UIType TypeMap = UIType::None;
template <>
inline constexpr UIType TypeMap<GameMainPage> = UIType::GameMainPage;

/// Makes, shows and hides the panels, at most one of each kind, under the scene's "CanvasUI2". It lasts
/// for the run; the panels die with their scene.
class UIManager final : public Component {
public:
    /// What becomes of a kind that is shown while certain others are on top of the stack.
    struct PanelInfo {
        UIType type = UIType::None;
        /// Under these it is refused.
        std::vector<UIType> stopList;
        /// Under these it is held back until the next hide.
        std::vector<UIType> pauseList;
    };

    static UIManager& Instance();

    /// Makes the panel and calls its `Show`, or activates the one that exists; hands it `uiData`, if any;
    /// then applies the kind's rules and pushes it on the stack.
    void ShowPanel(UIType type, std::any uiData = {});

    /// The same without data, rules or stack. Gives an empty handle when the panel cannot be made.
    Ref<SceneObject> ShowAndGetPanel(UIType type);
    template <class T>
    Ref<T> ShowAndGetPanel(UIType type) {
        const Ref<SceneObject> panel = ShowAndGetPanel(type);
        return panel ? panel->Get<T>() : nullptr;
    }

    /// Destroys or deactivates the panel, if there is one. In any case it then resumes the oldest panel
    /// that is held back and pops the stack, whatever kind is on top.
    void HidePanel(UIType type, bool destroy);
    void HidePanel(const BaseUIPanel& panel, bool destroy);
    /// The same for a panel that plays its way out and then destroys itself: it stays as it is, and the
    /// next show of its kind makes a new one.
    void ReleasePanel(const BaseUIPanel& panel);

    /// Makes the panel without calling its `Show`. False when it exists already or cannot be made.
    bool CreatePanel(UIType type);
    /// Hidden panels exist too.
    bool ExistPanel(UIType type) const { return GetPaneObject(type) != nullptr; }
    Ref<SceneObject> GetPaneObject(UIType type) const;

    template <class T>
    Ref<T> GetPanelScript(UIType type, bool autoCreate) {
        if (autoCreate && !ExistPanel(type)) CreatePanel(type);
        const Ref<SceneObject> panel = GetPaneObject(type);
        return panel ? panel->Get<T>() : nullptr;
    }

    /// Gives an empty handle for a class that is not in `TypeMap`.
    template <class T>
    static Ref<T> GetPanelScript(bool autoCreate) {
        return TypeMap<T> == UIType::None ? nullptr : Instance().GetPanelScript<T>(TypeMap<T>, autoCreate);
    }

    /// Whether a dialog of another kind exists.
    bool HasPanelOnBack(const BaseUIPanel& panel) const;

    static Ref<SceneObject> GetCanvas();
    /// The kinds opened through `ShowPanel`, the latest last.
    const std::vector<UIType>& PanelStack() const { return panelStack; }

    void OnCreate() override;

    std::vector<PanelInfo> panelInfos;

private:
    friend class BaseUIPanel;

    /// The second hide, which a panel's destruction brings. It spares a newer panel of the same kind.
    void OnPanelDestroyed(const BaseUIPanel& panel);
    Ref<SceneObject> Open(UIType type);
    void ResumeAndPop();

    std::map<UIType, Ref<SceneObject>> dictUIGameObjects;
    std::deque<Ref<SceneObject>> pausedPanels;
    std::vector<UIType> panelStack;
};

}  // namespace Korvane::Vardelle

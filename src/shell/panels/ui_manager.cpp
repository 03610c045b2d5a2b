/*
 * Keeps one object per panel kind in a map, a stack of shown kinds, and a queue of panels that are
 * held back. Showing a panel goes through Open, which reuses or makes the object, and then through
 * the rules in panelInfos, which look only at the top of the stack. Hiding and destruction both
 * end in ResumeAndPop, which moves the queue and the stack on.
 */
#include "shell/panels/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene.h"
#include "shell/panels/base_ui_panel.h"
#include "shell/resources/res_mgr.h"

namespace Korvane::Vardelle {
namespace {

bool UIPathValid(UIType type) {
    const bool valid = !GetUIPath(type).empty();
    if (!valid) Log::Error("UIMananger: UI Path Invalid,Type is {}", NameOf(type));
    return valid;
}

void CallShow(Ref<SceneObject> panel) {
    if (const Ref<BaseUIPanel> script = panel ? panel->Get<BaseUIPanel>() : nullptr) script->Show();
}

}  // namespace

UIManager& UIManager::Instance() {
    return Service<UIManager>("UIManager");
}

void UIManager::OnCreate() {
    // Leaves one manager in charge: a second one removes its own component but not the object that
    // carries it.
    if (&Instance() != this) DestroyComponent(this);
}

Ref<SceneObject> UIManager::GetCanvas() {
    return FindObject("CanvasUI2");
}

Ref<SceneObject> UIManager::GetPaneObject(UIType type) const {
    const auto found = dictUIGameObjects.find(type);
    // A panel that died with its scene leaves an empty handle here. It therefore counts as not
    // existing, and CreatePanel later overwrites the entry.
    return found == dictUIGameObjects.end() ? nullptr : found->second;
}

bool UIManager::CreatePanel(UIType type) {
    if (!UIPathValid(type) || ExistPanel(type)) return false;
    const Ref<SceneObject> canvas = GetCanvas();
    if (!canvas) {
        Log::Error("UIManager:Can't find CanvasUI2 in current scene");
        return false;
    }
    const Template* source = ResMgr::GetInstance().LoadAssetSync(GetUIPath(type));
    if (!source) {
        ReportFault("UIManager: there is no template \"{}\"", GetUIPath(type));
        return false;
    }

    const Ref<SceneObject> panel = Instantiate(source, canvas);
    if (!panel) return false;
    panel->SetActive(true);
    dictUIGameObjects[type] = panel;
    return true;
}

Ref<SceneObject> UIManager::Open(UIType type) {
    // An existing panel is only activated; its Show does not run again.
    if (const Ref<SceneObject> existing = GetPaneObject(type)) {
        existing->SetActive(true);
        return existing;
    }
    if (!CreatePanel(type)) return nullptr;
    const Ref<SceneObject> made = GetPaneObject(type);
    CallShow(made);
    return made;
}

void UIManager::ShowPanel(UIType type, std::any uiData) {
    const Ref<SceneObject> panel = Open(type);
    if (const Ref<BaseUIPanel> script = panel ? panel->Get<BaseUIPanel>() : nullptr) {
        // Arrives after Open has called Show on a new panel, so Show cannot count on this data.
        if (uiData.has_value()) script->SetData(std::move(uiData));
    }

    const auto info = std::ranges::find(panelInfos, type, &PanelInfo::type);
    const bool ruled = info != panelInfos.end() && !panelStack.empty();
    // Tested before the pause list, so a kind whose two lists both name the top panel is refused.
    if (ruled && Holds(info->stopList, panelStack.back())) {
        HidePanel(type, true);
    } else if (ruled && Holds(info->pauseList, panelStack.back())) {
        // With Store on top and Store in the pause list of Rank, Rank is made, switched off and
        // queued here without entering the stack. Its Show may thus run twice, once in Open and
        // once on resuming.
        pausedPanels.push_back(panel);
        if (panel) panel->SetActive(false);
    } else {
        panelStack.push_back(type);
    }
}

Ref<SceneObject> UIManager::ShowAndGetPanel(UIType type) {
    // Checked beforehand so that a kind without a path, or a scene without the canvas, gives an
    // empty handle without the errors that CreatePanel logs.
    const bool possible = ExistPanel(type) || (!GetUIPath(type).empty() && GetCanvas());
    return possible ? Open(type) : nullptr;
}

void UIManager::HidePanel(UIType type, bool destroy) {
    const Ref<SceneObject> panel = GetPaneObject(type);
    if (destroy) {
        Destroy(panel);
        // Forgotten at once, so that the next show of this kind makes a new panel.
        dictUIGameObjects.erase(type);
    } else if (panel) {
        panel->SetActive(false);
    }
    ResumeAndPop();
}

void UIManager::HidePanel(const BaseUIPanel& panel, bool destroy) {
    HidePanel(panel.GetUIType(), destroy);
}

void UIManager::ReleasePanel(const BaseUIPanel& panel) {
    dictUIGameObjects.erase(panel.GetUIType());
    ResumeAndPop();
}

void UIManager::OnPanelDestroyed(const BaseUIPanel& panel) {
    // Compares objects and not kinds, because a newer panel may already hold this kind's entry.
    if (GetPaneObject(panel.GetUIType()).Get() == &panel.Object()) {
        HidePanel(panel, true);
    } else {
        ResumeAndPop();
    }
}

void UIManager::ResumeAndPop() {
    if (!pausedPanels.empty()) {
        const Ref<SceneObject> oldest = pausedPanels.front();
        // Taken off before Show runs, so that a Show which hides another panel cannot resume this
        // one twice. A single call resumes one panel at most.
        pausedPanels.pop_front();
        if (oldest) oldest->SetActive(true);
        // One that is going down with its scene stays inactive.
        if (oldest && oldest->IsActive()) CallShow(oldest);
    }
    if (!panelStack.empty()) panelStack.pop_back();
}

bool UIManager::HasPanelOnBack(const BaseUIPanel& panel) const {
    return std::ranges::any_of(dictUIGameObjects, [own = panel.GetUIType()](const auto& entry) {
        return entry.second && IsDialog(entry.first) && entry.first != own;
    });
}

}  // namespace Korvane::Vardelle

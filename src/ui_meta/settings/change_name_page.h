#pragma once

#include <string>

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// Lets the player type a new name. Any text but the empty one is stored as it was typed.
class ChangeNamePage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::ChangeNamePage; }

    void OnClose() override { HideInAnim(); }
    void OnFrameCloseComplete() override { BaseUIPanel::OnClose(); }

private:
    void FindComponents() override;
    void OnStart() override { ShowInAnim(); }
    void OnValueChanged(const std::string& text);
    void OnContinue();

    Ref<Button> btnContinue;
    std::string username;
};

}  // namespace Korvane::Vardelle

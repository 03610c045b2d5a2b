#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The button that skips the rest of bonus time.
class UIPanelBonusTimeContinue final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::UIPanelBonusTimeContinue; }

private:
    void FindComponents() override;
    void OnButtonContinueClick();
};

}  // namespace Korvane::Vardelle

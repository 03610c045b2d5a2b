#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The prize for winning the last level. It counts as taken only once it is granted, so until then the map
/// shows the trophy at each start. The panel leaves by itself after the reward popup.
class UIPanelTrophy final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::UIPanelTrophy; }

private:
    void OnStart() override;
    void Reward();
    void DestroyEvent();
};

}  // namespace Korvane::Vardelle

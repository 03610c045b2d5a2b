#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The leaderboard.
class UIRank final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::Rank; }

    /// Shows the rows that the host has sent.
    void RefreshRank();
};

}  // namespace Korvane::Vardelle

#pragma once

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

/// The page of all chapters, over the home page.
class BigLevelPage final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::BigLevelPage; }
};

/// One chapter's card on that page. Chapter n opens with episode n, which is ahead of its first level.
class BigLevel final : public Component {
public:
    static constexpr int LevelCountsInBig = 60;

    /// From 0.
    int bigLevelIndex = 0;

private:
    void OnCreate() override;
    void Refresh();
    void OnLevelButtonClick();
};

}  // namespace Korvane::Vardelle

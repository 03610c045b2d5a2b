#pragma once

#include <vector>

#include "shell/panels/base_ui_panel.h"

namespace Korvane::Vardelle {

class Level;
class UIBarLife;

/// The levels of one chapter. It takes the home page's place while it is shown.
class SmallLevelPage final : public BaseUIPanel {
public:
    /// The chapter that was opened last in this run, from 0. A level takes its background from it.
    static int BigLevelIndex();
    static void SetBigLevelIndex(int value);

    UIType GetUIType() const override { return UIType::SmallLevelPage; }
    void RefreshView() override;

    Ref<UIBarLife> uiBarLife;

private:
    void FindComponents() override;
    void OnEnable() override;
    void RefreshStarGift();
    void OnBack();

    std::vector<Ref<Level>> levels;
    int shownChapter = -1;
};

}  // namespace Korvane::Vardelle

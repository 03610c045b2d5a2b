#pragma once

#include <vector>

#include "shell/panels/base_ui_panel.h"

namespace engine {
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Level;

/// The levels of one chapter. It takes the home page's place while it is shown.
class SmallLevelPage final : public BaseUIPanel {
public:
    struct Chapter {
        std::string_view title;
        const Sprite* backdrop;
    };

    /// The chapter that was opened last in this run, from 0. A level takes its background from it.
    static int BigLevelIndex();
    static void SetBigLevelIndex(int value);

    UIType GetUIType() const override { return UIType::SmallLevelPage; }
    void RefreshView() override;

    std::vector<Chapter> chapters;
    Ref<Image> background;
    Ref<Text> textTitle;
    Ref<ScrollRect> scrollView;

private:
    void FindComponents() override;
    void OnStart() override;
    void OnEnable() override;
    void RefreshStarGift();
    void ScrollToNewestLevel();
    void OnStarGiftClick();
    void OnAddCoin();
    void OnBack();

    std::vector<Ref<Level>> levels;
};

}  // namespace Korvane::Vardelle

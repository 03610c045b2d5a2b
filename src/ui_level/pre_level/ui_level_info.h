#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "shell/panels/base_ui_panel.h"

namespace engine {
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The panel through which every level is entered. It shows the level that the loader holds, so load that
/// first, and leaves the pre-level items that the player picks in `GameDataManager::tempData`.
class UILevelInfo final : public BaseUIPanel {
public:
    UIType GetUIType() const override { return UIType::LevelInfo; }
    void Show() override;
    void RefreshView() override;
    bool HideBGImage() const override { return false; }
    /// Inside a level this leads to the map. The panel can be opened anew while this one pops out.
    void OnClose() override;

    /// Set by the template.
    Builder targetItemTemplate;

private:
    void FindComponents() override;
    void OnItemClick(int index);
    void OnPlay();
    void OnBtnWatchVideoClick();
    bool MayStart();
    void StartLevel();

    Ref<Text> textLevelNum;
    Ref<Button> btnWatchVideo;
    /// By the item's index.
    std::array<Ref<Button>, 3> slots;
    int level = 0;
    /// The level is starting or the panel is closing.
    bool leaving = false;
};

}  // namespace Korvane::Vardelle

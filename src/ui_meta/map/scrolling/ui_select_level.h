#pragma once

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace Korvane::Vardelle {

class LevelGroupView;

/// A level map that a scene can hold in place of the home page: a list of all levels, the groups of levels,
/// a top bar, and a field that goes straight into any level.
class UISelectLevel final : public Component {
public:
    static constexpr int kListColumns = 4;

    Ref<ScrollRect> scrollRectLevelGroup;
    Builder gameLevelItemPrefab;
    Ref<LevelGroupView> groupView;
    /// Optional.
    Ref<Button> btnBuyLife;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void SetupLevelItems();
    void RefreshView();
    void OnBtnGoClick();
    void OnBtnReturn();
};

}  // namespace Korvane::Vardelle

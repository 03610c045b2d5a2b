#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Korvane::Vardelle {

struct BigLevelInfo {
    std::string Name;
    std::string SpineSkinName;
};

/// The paged part of the scrolling map. It shows either the groups of levels, one at a time, or the pages
/// of the group that was opened. A player who entered a level from here comes back to that level's page.
class LevelGroupView final : public Component {
public:
    static constexpr int kLevelsPerPage = 16;
    static constexpr int kLevelsPerGroup = 3 * kLevelsPerPage;
    /// From one group to the next, and from one page to the next.
    static constexpr float kInterval = 530;

    int CurLevelGroupIndex() const { return curLevelGroupIndex; }
    int CurSmallGroupIndex() const { return curSmallGroupIndex; }

    /// Moves by that many groups, or by that many pages while a group is open, and stops at the ends.
    void Turn(int steps);
    void OpenGroup(int group, int page = 0);
    /// Goes back to the groups. False when none was open.
    bool CloseGroup();

    std::vector<BigLevelInfo> bigLevelInfos;
    /// Each has a child "Content", whose children are the groups or the pages.
    Ref<SceneObject> levelGroupGo, smallLevelGroupGo;
    Builder uiLevelItemPrefabNew;
    std::vector<Ref<Image>> levelGroupDots, smallLevelGroupDots;
    const Sprite* dotSelect = nullptr;
    const Sprite* dotDeselect = nullptr;

private:
    void OnStart() override;
    void SetupLevelGroupSpineAnim();
    void ShowPlace(float slideSeconds);

    std::vector<Ref<SceneObject>> levelItems;
    int curLevelGroupIndex = 0;
    int curSmallGroupIndex = 0;
};

}  // namespace Korvane::Vardelle

/*
 * Pages through groups of levels and through the pages inside a group. Two indices hold the place,
 * one for each view, and ShowPlace turns them into scroll positions and lit dots. Which view is
 * active decides what Turn moves. OpenGroup builds the cells of one group afresh, while CloseGroup
 * only switches the views back, so the old cells stay until another group is opened.
 */
#include "ui_meta/map/scrolling/level_group_view.h"

#include <algorithm>

#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/ui/image.h"
#include "fx/skeletons/spine_manager.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/map/scrolling/level_items.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kPictureDelay = 0.09f;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void LevelGroupView::OnStart() {
    CallAfter(kPictureDelay, &LevelGroupView::SetupLevelGroupSpineAnim);

    const GameDataManager& player = GameDataManager::Instance();
    // The stored indices only tell whether a level was chosen from a group; the place itself is
    // worked out from the level number.
    if (player.bigLevelGroupIndex == -1 || player.smallLevelGroupIndex == -1) return ShowPlace(0);
    const int levelsBefore = player.lastPlayedLevelNumber - 1;
    // Level 70 has 69 levels before it: 69 / 48 gives group 1, and the remaining 21 / 16 gives
    // page 1, both counted from 0.
    OpenGroup(levelsBefore / kLevelsPerGroup, levelsBefore % kLevelsPerGroup / kLevelsPerPage);
}

void LevelGroupView::SetupLevelGroupSpineAnim() {
    const std::vector<Ref<SceneObject>> groups = levelGroupGo->Find("Content")->Children();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        // Groups beyond the end of the list borrow the first entry's skin, so the list needs at
        // least one.
        const BigLevelInfo& info = bigLevelInfos.at(group < bigLevelInfos.size() ? group : 0);
        const Ref<SceneObject> picture =
            SpineManager::Instance().GetSpine(Configure::SpineImageGroup, info.SpineSkinName, "animation");
        picture->SetParent(groups[group]->Find("ImageGroup/SpinePoint"));
        picture->SetLocalPosition({});
        picture->SetLocalScale(1);
        picture->Get<Skeleton>()->Play("animation", true);
    }
}

void LevelGroupView::Turn(int steps) {
    const bool inGroup = smallLevelGroupGo->ActiveSelf();
    // A reference, so that the clamped result lands in the index of the view that is showing. The
    // dots set the range, so each group and page needs its own dot.
    int& index = inGroup ? curSmallGroupIndex : curLevelGroupIndex;
    const int count = static_cast<int>((inGroup ? smallLevelGroupDots : levelGroupDots).size());
    index = std::clamp(index + steps, 0, count - 1);
    ShowPlace(kSlideSeconds);
}

void LevelGroupView::OpenGroup(int group, int page) {
    curLevelGroupIndex = group;
    curSmallGroupIndex = page;
    levelGroupGo->SetActive(false);
    smallLevelGroupGo->SetActive(true);
    // Clears the cells of the group opened before, which would otherwise share the pages with the
    // new ones.
    for (const Ref<SceneObject>& cell : std::exchange(levelItems, {})) DestroyImmediate(cell);

    const SceneObject& pages = *smallLevelGroupGo->Find("Content");
    const int firstLevel = 1 + kLevelsPerGroup * group;
    // The last group may be short. With 100 levels, group 2 starts at level 97 and gets 101 - 97 =
    // 4 cells.
    const int cells = std::min(kLevelsPerGroup, GameDataManager::totalLevelNum + 1 - firstLevel);
    for (int cell = 0; cell < cells; ++cell) {
        const int level = firstLevel + cell;
        levelItems.push_back(Instantiate("Level" + std::to_string(level), uiLevelItemPrefabNew,
                                         pages.Child(cell / kLevelsPerPage)));
        levelItems.back()->Get<UILevelItem2>()->Set(level);
    }
    ShowPlace(0);
}

bool LevelGroupView::CloseGroup() {
    if (!smallLevelGroupGo->ActiveSelf()) return false;
    smallLevelGroupGo->SetActive(false);
    levelGroupGo->SetActive(true);
    return true;
}

void LevelGroupView::ShowPlace(float slideSeconds) {
    const auto show = [&](const SceneObject& view, const std::vector<Ref<Image>>& dots, int index) {
        const Ref<SceneObject> content = view.Find("Content");
        // Ends a slide still under way, so that two tweens do not pull the content to different
        // places.
        KillTweensOf(content);
        TweenLocalMoveX(content, -kInterval * static_cast<float>(index), slideSeconds);
        for (int dot = 0; dot < std::ssize(dots); ++dot) {
            dots[dot]->sprite = dot == index ? dotSelect : dotDeselect;
        }
    };
    // Places the hidden view as well, so that it already stands right when it is switched on.
    show(*levelGroupGo, levelGroupDots, curLevelGroupIndex);
    show(*smallLevelGroupGo, smallLevelGroupDots, curSmallGroupIndex);
}

}  // namespace Korvane::Vardelle

/*
 * Collects rewards in a map and lists them as lines in a grid. Items set before the panel starts
 * are only gathered, and `OnStart` presents them together; later ones rebuild the list at once.
 * `phase` tells these cases apart, and also marks a popup that is on its way out but can still be
 * brought back.
 */
#include "ui_meta/rewards/ui_video_reward.h"

#include "engine/anim/clips/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/paths/sound_paths.h"

namespace Korvane::Vardelle {
namespace {

constexpr Vec2 kCellSize{132, 136};
/// A reward that comes alone is drawn larger.
constexpr Vec2 kLoneCellSize{196, 200};

}  // namespace

void UIVideoReward::FindComponents() {
    DelegateButton("Button", &UIVideoReward::OnClose);
}

void UIVideoReward::OnStart() {
    BaseUIPanel::OnStart();
    Present();
}

void UIVideoReward::SetItem(const Rewards& datas) {
    if (phase == Phase::Closing) rewardMap.clear();
    for (const auto& [type, amount] : datas) {
        int& total = rewardMap[type];
        // -1 is a mark and not an amount: added to 24 hours it would leave 23. Endless lives win
        // whichever side they are on.
        const bool endless =
            type == VideoRewardType::InfiniteLife && (total == kLivesForEver || amount == kLivesForEver);
        total = endless ? kLivesForEver : total + amount;
    }
    // Before the start nothing is drawn, since `OnStart` will present the whole map.
    if (phase != Phase::Filling) Present();
}

void UIVideoReward::Present() {
    phase = Phase::Shown;
    BuildLines();
    m_Animator->SetTrigger("Show");
    AudioManager::Instance().PlaySound(Configure::sound_ui_task_claim);
}

void UIVideoReward::BuildLines() {
    GridLayoutGroup& grid = *FindGameObject<GridLayoutGroup>("Grid");
    for (const Ref<SceneObject>& line : grid.Object().Children()) DestroyImmediate(line);
    // The layout goes by the number of kinds in the map. Four make two rows of two instead of
    // three and one.
    grid.cellSize = rewardMap.size() == 1 ? kLoneCellSize : kCellSize;
    grid.columns = rewardMap.size() == 4 ? 2 : 3;

    for (const auto& [type, amount] : rewardMap) {
        const Sprite* icon = IconOf(type, videoRewardItems);
        // A kind without an icon gets no line, though it was counted for the layout.
        if (!icon) continue;
        const Ref<SceneObject> line = Instantiate("Props", PropTemplate, grid.Object());
        line->Find<Image>("Image")->sprite = icon;
        line->Find<Text>("Image/Text")->SetText(AmountText(type, amount));
    }
}

void UIVideoReward::OnClose() {
    // A second close while the popup is leaving does not trigger "Hide" again.
    if (std::exchange(phase, Phase::Closing) != Phase::Closing) m_Animator->SetTrigger("Hide");
}

}  // namespace Korvane::Vardelle

/*
 * Fills the task list and pays out claims. UITask owns the steps, and a row's UITaskItem points at
 * the step that it shows. A claim marks that step, grants its coins and calls UITask::Refresh,
 * which hands the rows out again from the steps still unclaimed.
 */
#include "ui_meta/tasks/ui_task.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {

void UITaskItem::OnCreate() {
    btnClaim->onClick.Add(this, &UITaskItem::OnClaim);
}

void UITaskItem::Refresh(TaskData& taskData) {
    // Points into `UITask::allTasks`, so that vector must not grow or shrink while rows are in
    // use.
    data = &taskData;
    if (const auto* sprite = taskUI->iconSprites.Find(data->iconName)) icon->sprite = *sprite;
    textContent->SetText(data->content);
    ShowNumber(*textCoinReward, data->reward);

    const int count = data->Count();
    sliderText->SetText(fmt::format("{}/{}", count, data->condition));
    slider->SetValue(static_cast<float>(count) / static_cast<float>(data->condition));
    btnClaim->SetInteractable(count >= data->condition);
}

void UITaskItem::OnClaim() {
    // The button shows the state at the last refresh, so the claim and the count are checked again
    // here, and a step is not paid twice.
    if (data->claimed || data->Count() < data->condition) return;
    data->claimed = true;
    InitScript::SetTaskRewardClaim(data->taskID, data->secondID, true);

    const Rewards reward{{VideoRewardType::Coin, data->reward}};
    GrantRewards(reward);
    ShowRewards(reward);
    // Comes last because it can point `data` at another step.
    taskUI->Refresh();
}

void UITask::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UITask::Refresh);
    Refresh();
}

// The rows are kept and filled anew, so that a refresh neither moves the list nor ends a press.
void UITask::Refresh() {
    if (!taskItemPrefab) return;
    std::size_t shown = 0;
    int lastFamily = 0;
    for (TaskData& step : allTasks) {
        // With the first step of 10001 claimed, its second gets the row and the remaining four are
        // passed over as the same family. The initial 0 matches no family's id.
        if (step.claimed || step.taskID == lastFamily) continue;
        lastFamily = step.taskID;
        if (shown == rows.size()) {
            rows.push_back(Instantiate("Task", taskItemPrefab, contentRoot)->Get<UITaskItem>());
            rows.back()->taskUI = this;
        }
        rows[shown++]->Refresh(step);
    }
    for (; shown < rows.size(); ++shown) rows[shown]->Object().SetActive(false);
}

}  // namespace Korvane::Vardelle

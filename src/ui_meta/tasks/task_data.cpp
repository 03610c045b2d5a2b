/*
 * Builds the steps of the task tab from fixed tables and measures the player's progress on them.
 * LoadAllTasks walks the families in table order, and MakeTask turns a step into a TaskData with
 * the family's counter and the stored claim mark. Count looks the progress up afresh at each call,
 * by the type of the task, so a TaskData holds no copy that could go stale.
 */
#include "ui_meta/tasks/task_data.h"

#include <span>

#include "shell/player/init_script.h"
#include "ui_meta/tasks/item_destroy_data.h"

namespace Korvane::Vardelle {
namespace {

struct Step {
    int condition, reward;
};

// Conditions are totals and must rise within a table: after the step at 500, the one at 2000 needs
// 1500 more pieces, not 2000.
constexpr Step kPieceSteps[] = {{500, 100},   {2000, 200},  {5000, 300},
                                {10000, 500}, {20000, 300}, {1000000, 1000}};
constexpr Step kSpecialSteps[] = {{100, 200}, {300, 300},   {600, 500},
                                  {900, 500}, {2000, 1000}, {10000, 2000}};
constexpr Step kVideoSteps[] = {{10, 500}, {20, 500}, {30, 500}, {40, 500}, {50, 500},
                                {60, 500}, {70, 500}, {80, 500}, {90, 500}, {100, 500}};
constexpr Step kUseSteps[] = {{1, 100}, {10, 200}, {30, 300}, {100, 500}, {200, 500}, {500, 1000}};

struct Family {
    int taskID;
    TaskType type;
    const char* iconName;
    /// A family that collects has its condition written after this.
    std::string_view content;
    std::optional<BaseItemData> counter;
    std::span<const Step> steps;
};

constexpr Family kFamilies[] = {
    {10001, TaskType::DestroyItem, "f0", "collect ", BaseItemData{0}, kPieceSteps},
    {10002, TaskType::DestroyItem, "same", "collect ", BaseItemData{8}, kSpecialSteps},
    {10003, TaskType::DestroyItem, "target_bomb", "collect ", BaseItemData{7}, kSpecialSteps},
    {10004, TaskType::WatchVideo, "video", "watch video", std::nullopt, kVideoSteps},
    {10005, TaskType::UseItem, "5move", "buy move", BaseItemData{16}, kUseSteps},
    {10006, TaskType::FullLife, "fulllife", "buy life", std::nullopt, kUseSteps},
    {10007, TaskType::UseItem, "icon_hammer", "use magic", BaseItemData{10001}, kUseSteps},
    {10008, TaskType::UseItem, "icon_bomb", "use magic", BaseItemData{10002}, kUseSteps},
};

TaskData MakeTask(const Family& family, int secondID) {
    // `secondID` counts from 1 and the table from 0, so it must lie between 1 and the number of
    // steps. The pair of `taskID` and `secondID` is also what a claim is stored under.
    const Step& step = family.steps[secondID - 1];
    std::string content{family.content};
    if (family.type == TaskType::DestroyItem) content += std::to_string(step.condition);
    return {.taskID = family.taskID,
            .type = family.type,
            .condition = step.condition,
            .reward = step.reward,
            .userdata = family.counter,
            .secondID = secondID,
            .iconName = family.iconName,
            .content = std::move(content),
            .claimed = InitScript::IsTaskRewardClaim(family.taskID, secondID)};
}

}  // namespace

int TaskData::Count() const {
    switch (type) {
        case TaskType::DestroyItem:
        case TaskType::UseItem:
            // Both types read a counter named by item, so their families need a `counter` in the
            // table: without one, value() throws.
            return InitScript::GetItemDestroyCount(
                ItemDestroyData::GetKey(userdata.value().id, userdata->color));
        case TaskType::WatchVideo: return InitScript::GetWatchVideoTotalTimes();
        case TaskType::FullLife: return InitScript::GetPayTimesForFullLifes();
        default: return 0;
    }
}

std::vector<TaskData> LoadAllTasks() {
    std::vector<TaskData> tasks;
    // UITask::Refresh relies on this order: a family's steps stand together and ascend, so the
    // first unclaimed one it meets is the lowest.
    for (const Family& family : kFamilies) {
        for (int step = 1; step <= std::ssize(family.steps); ++step) tasks.push_back(MakeTask(family, step));
    }
    return tasks;
}

}  // namespace Korvane::Vardelle

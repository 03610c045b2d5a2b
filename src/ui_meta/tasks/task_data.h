#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/model/item_data.h"

namespace Korvane::Vardelle {

enum class TaskType { PassLevel, DestroyItem, PurchaseTime, WatchVideo, UseItem, FullLife };

/// One step of a family of tasks.
struct TaskData {
    /// The family.
    int taskID = 0;
    TaskType type = TaskType::PassLevel;
    /// What the counter must reach.
    int condition = 0;
    /// In coins.
    int reward = 0;
    /// Names the counter of a `DestroyItem` or `UseItem` task.
    std::optional<BaseItemData> userdata;
    /// The step within the family, from 1.
    int secondID = 0;
    std::string iconName;
    std::string content;
    bool claimed = false;
    bool completed = false;

    /// The player's counter. It is a total, so a step begins with what the steps before it have counted.
    int Count() const;
};

/// Every step of the task tab, family by family, with the player's claim marks.
std::vector<TaskData> LoadAllTasks();

}  // namespace Korvane::Vardelle

#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene.h"
#include "shell/prelude.h"
#include "ui_meta/tasks/task_data.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class UITask;

/// One row of the task list.
class UITaskItem final : public Component {
public:
    /// The step belongs to `taskUI`.
    void Refresh(TaskData& taskData);
    void OnClaim();

    Ref<UITask> taskUI;
    Ref<Image> icon;
    Ref<Text> textContent, sliderText, textCoinReward;
    Ref<Slider> slider;
    Ref<Button> btnClaim;

private:
    void OnCreate() override;

    TaskData* data = nullptr;
};

/// The task list: a row for the first unclaimed step of each family.
class UITask final : public Component {
public:
    void Refresh();

    /// By a step's `iconName`.
    OrderedMap<std::string, const Sprite*> iconSprites;
    /// Builds a row with a `UITaskItem` on its root.
    Builder taskItemPrefab;
    Ref<SceneObject> contentRoot;

private:
    void OnStart() override;

    std::vector<TaskData> allTasks = LoadAllTasks();
    std::vector<Ref<UITaskItem>> rows;
};

}  // namespace Korvane::Vardelle

// The task tab of the home page.

#include "content/meta_ui/home_widgets.h"
#include "content/meta_ui/meta_ui.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "shell/widgets/scrolling/pass_event_scroll_rect.h"
#include "ui_meta/tasks/ui_task.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// A task's `iconName` and its sprite.
constexpr std::pair<const char*, const char*> kTaskIcons[] = {
    {"f0", "Textures/symbol/f0"},
    {"same", "Textures/symbol/same"},
    {"target_bomb", "Textures/symbol/target_bomb"},
    {"video", "UI/video"},
    {"5move", "UI/more_moves"},
    {"fulllife", "UI/tab_lives"},
    {"icon_hammer", "UI/icon_hammer"},
    {"icon_bomb", "UI/icon_bomb"},
};

void BuildTaskRow(SceneObject& root) {
    MakePlate(Place(root, At(0, 0, kRowWidth, 104)), "UI/row");
    // Added before the widgets so that each can be stored in its field as it is made, with no
    // search by name later.
    auto& row = root.Add<UITaskItem>();
    Image& socket = AddPlate(root, "Socket", At(Anchor::kLeft, 52, 2, 76), "UI/inset");
    // The inset of 6 leaves a square of 64 in the socket of 76. No sprite is set here; kTaskIcons
    // holds the choices.
    row.icon = AddIcon(socket, "Icon", Fill(6));
    row.textContent = AddLabel(root, "TextContent", At(-16, 22, 196, 32), "", Ink(25).Left());
    row.slider = AddProgressBar(root, "Slider", At(-16, -15, 200, 28), "UI/fill_green");
    // Taken from the bar itself, so `slider` must be set first.
    row.sliderText = LabelOf(*row.slider);

    AddIcon(root, "Coin", At(118, 28, 30), "UI/coin");
    row.textCoinReward = AddLabel(root, "TextReward", At(168, 28, 62, 28), "", Ink(23).Left());
    row.btnClaim = AddTextButton(root, "ButtonClaim", At(148, -15, 108, 50), "Claim");
}

}  // namespace

void FillTaskTab(SceneObject& room) {
    auto& list = AddScrollList<PassEventScrollRect>(room, "Scroll View", Fill());
    // UITask sits on the scroll view, while `contentRoot` is the moving content inside it, where
    // rows belong.
    auto& tasks = list.Object().Add<UITask>();
    tasks.contentRoot = list.content->Object();
    tasks.taskItemPrefab = BuildTaskRow;
    // Keyed by the task's `iconName`, so a task with a new icon name needs an entry in kTaskIcons
    // as well.
    for (const auto& [name, path] : kTaskIcons) tasks.iconSprites[name] = Load<Sprite>(path);
}

}  // namespace Korvane::Vardelle

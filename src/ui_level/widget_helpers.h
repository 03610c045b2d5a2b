#pragma once

#include "engine/ui/controls/button.h"
#include "shell/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

struct GameTarget;

void ShowNumber(Text& label, int number);
/// Shows the player's coins.
void ShowCoins(Text& label);
/// Gives the image at `iconPath` the target's picture, and the row's text its amount.
void ShowTarget(SceneObject& row, std::string_view iconPath, const GameTarget& target);
/// Shows an effect and plays its particles from the start.
void RestartEffect(SceneObject& effect);

/// Fades a dialog's own image in from clear.
void DimBehind(SceneObject& dialog);
/// Activates a dialog, dims the screen and slides "Content" from "StartPos" to "EndPos".
void SlideIn(SceneObject& dialog);
/// Slides it back, deactivates the dialog and calls `then`, if any. Its buttons take no press meanwhile.
void SlideOut(SceneObject& dialog, std::function<void()> then = {});

/// Binds the button at `path` under `owner`'s object to a member of `owner`, or to any other action.
template <class Owner, class Action>
Ref<Button> BindButton(Owner* owner, std::string_view path, Action action) {
    const auto button = owner->Object().template Find<Button>(path);
    button->onClick.Add(owner, std::move(action));
    return button;
}

}  // namespace Korvane::Vardelle

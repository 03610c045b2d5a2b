#pragma once

// What the panels of a level and of the map do alike with their widgets.

#include "engine/ui/controls/button.h"
#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace Korvane::Vardelle {

void ShowNumber(Text& label, int number);
/// Shows the player's coins.
void ShowCoins(Text& label);
/// Shows an effect and plays its particles from the start.
void RestartEffect(SceneObject& effect);

/// Binds the button at `path` under `owner`'s object to a member of `owner`, or to any other action.
template <class Owner, class Action>
Ref<Button> BindButton(Owner* owner, std::string_view path, Action action) {
    const auto button = owner->Object().template Find<Button>(path);
    button->onClick.Add(owner, std::move(action));
    return button;
}

}  // namespace Korvane::Vardelle

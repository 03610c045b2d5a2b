#pragma once

#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {

struct GameTarget;

/// Gives the image at `iconPath` the target's picture, and the row's text its amount.
void ShowTarget(SceneObject& row, std::string_view iconPath, const GameTarget& target);

/// Fades a dialog's own image in from clear.
void DimBehind(SceneObject& dialog);
/// Activates a dialog, dims the screen and slides "Content" from "StartPos" to "EndPos".
void SlideIn(SceneObject& dialog);
/// Slides it back, deactivates the dialog and calls `then`, if any. Its buttons take no press meanwhile.
void SlideOut(SceneObject& dialog, std::function<void()> then = {});

}  // namespace Korvane::Vardelle

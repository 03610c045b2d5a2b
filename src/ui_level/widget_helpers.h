#pragma once

#include <optional>

#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {

struct GameTarget;

/// The sizes that a row of targets gives the pictures of fireflies and bears. A kind left out keeps the size
/// of the row's template.
struct TargetIconSizes {
    std::optional<Vec2> firefly, bear;
};

/// Gives the image at `iconPath` the target's picture, in its kind's size, and the row's text its amount.
void ShowTarget(SceneObject& row, std::string_view iconPath, const GameTarget& target,
                const TargetIconSizes& sizes);

inline constexpr float kSlideSeconds = 0.6f;

/// Fades a dialog's own image in from clear.
void DimBehind(SceneObject& dialog, float seconds = kSlideSeconds);
/// Activates a dialog, dims the screen and slides "Content" from "StartPos" to "EndPos".
void SlideIn(SceneObject& dialog, float dimSeconds = kSlideSeconds);
/// Halts a dialog that is about to leave, wherever it is. Its buttons take no more presses.
void BeginLeaving(SceneObject& dialog);
/// Does that, slides it back, deactivates the dialog and calls `then`, if any.
void SlideOut(SceneObject& dialog, std::function<void()> then = {});

}  // namespace Korvane::Vardelle

#pragma once

#include "shell/prelude.h"

// The pictures of start-up and of the way between scenes. Each builds a canvas of its own on `root`.
namespace Korvane::Vardelle {

void BuildSplashPanel(SceneObject& root);
void BuildLoadingOverlay(SceneObject& root);

void BuildCheatOverlay(SceneObject& root);
void BuildFrameRateLabel(SceneObject& root);

}  // namespace Korvane::Vardelle

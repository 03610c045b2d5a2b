#pragma once

#include "shell/scenes/loading_manager.h"

/// The two ways to give up the running level. Each costs a life and counts as a failure.
namespace Korvane::Vardelle::SessionMananger {

/// Goes back to the map.
void QuitGame(SceneLoadedCallback onSceneLoadedCallback = {});

/// Shows the level's pre-level panel again, over the level scene.
void ReplayGame();

}  // namespace Korvane::Vardelle::SessionMananger

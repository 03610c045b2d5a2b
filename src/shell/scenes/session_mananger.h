#pragma once

#include "shell/scenes/loading_manager.h"

/// The two ways to give up the running level. Each counts as a failure, and costs a life unless the level has
/// cost one already.
namespace Korvane::Vardelle::SessionMananger {

/// Goes back to the map.
void QuitGame(SceneLoadedCallback onSceneLoadedCallback = {});

/// Shows the level's pre-level panel again, over the level scene.
void ReplayGame();

/// The advert that follows either of these, and every other button of the pause panel.
void ShowPauseAdvert();

}  // namespace Korvane::Vardelle::SessionMananger

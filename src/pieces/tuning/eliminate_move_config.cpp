/*
 * Provides the falling parameters from a kept reference, then from the scene, and creates them
 * only if both fail.
 */
#include "pieces/tuning/eliminate_move_config.h"

#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

EliminateMoveConfig& EliminateMoveConfig::Instance() {
    Ref<EliminateMoveConfig>& instance = PerGame<Ref<EliminateMoveConfig>>();
    // The reference empties when its scene's component goes, so the search runs again.
    if (!instance) instance = FindComponent<EliminateMoveConfig>();
    if (!instance) instance = CreateObject("EliminateMoveConfig").Add<EliminateMoveConfig>();
    return *instance;
}

}  // namespace Korvane::Vardelle

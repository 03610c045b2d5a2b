/*
 * Gives access to the shared pool, a service found by its name.
 */
#include "fx/skeletons/spine_manager.h"

#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

SpineManager& SpineManager::Instance() {
    return Service<SpineManager>("SpineManager");
}

}  // namespace Korvane::Vardelle

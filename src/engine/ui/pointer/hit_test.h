#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// The object of the topmost graphic that takes the pointer at a screen position. Being transparent does
/// not let the pointer through; being clipped away does.
Ref<SceneObject> InterfaceAt(Vec2 screenPosition);

bool IsPointerOverInterface();

}  // namespace engine

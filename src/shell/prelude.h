#pragma once

// What nearly every header of the game starts with: scene objects, components and handles, and the
// engine's names without their namespace.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Korvane::Vardelle {
using namespace engine;
}  // namespace Korvane::Vardelle

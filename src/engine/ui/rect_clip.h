#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts the graphics on its object and below it to the object's rectangle, for the eye and for the pointer.
/// A nested canvas is not cut.
class RectClip final : public Component {};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Acts on all graphics on its object and below it, those of nested canvases included.
class CanvasGroup final : public Component {
public:
    /// Multiplies their opacity. It counts as 0 below 0 and as 1 above 1.
    float alpha = 1;
    /// False lets the pointer through them.
    bool takesPointer = true;
};

}  // namespace engine

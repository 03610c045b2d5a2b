#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Cuts the renderers on its object and below it to a rectangle of the world, which stays put when the object
/// moves. Where masks nest, only the innermost counts.
class Mask final : public Component {
public:
    /// Far more than any camera sees.
    static constexpr Rect kEverywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};

    Rect area = kEverywhere;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
enum class RenderLayer;

/// The second key of the drawing order, back to front.
enum class SortingLayer { Default, UI };

/// A component that is drawn while it runs. Renderers are drawn back to front by their object's render
/// layer, then sorting layer, order, depth (far first) and place in the hierarchy.
class Renderer : public Component {
public:
    /// The drawing order, but for the place in the hierarchy.
    struct SortKey {
        RenderLayer renderLayer;
        SortingLayer sortingLayer;
        int order;
        float nearness;

        auto operator<=>(const SortKey&) const = default;
    };

    SortKey GetSortKey() const;

    /// Adds its triangles. The list comes set to the object's transform, `material` and any `Mask`.
    /// With no screen this is never called, so the game must not depend on it, nor change the scene in it.
    virtual void Draw(DrawList& list) = 0;

    /// The material, made plain on first use.
    Material& GetMaterial();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// May be null, and may be shared with other renderers.
    std::shared_ptr<Material> material;
};

}  // namespace engine

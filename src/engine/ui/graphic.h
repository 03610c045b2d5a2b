#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Material;
class RectTransform;

/// Something that the nearest canvas above draws while it runs. An object has at most one.
class Graphic : public Component {
public:
    /// Adds its triangles in `tint`, which is `color` faded by the groups around it. The list comes set to
    /// the object's transform, to `material` and to the clip. With no screen this is never called.
    virtual void Draw(DrawList& list, Color tint) = 0;

    /// Gives the object a rectangle if it has none; an override calls this.
    void OnCreate() override;

    RectTransform& GetRect() const;

    Color color;
    /// Whether the pointer stops at its rectangle. Of the engine's graphics only images start out so.
    bool takesPointer = false;
    /// Drawn dull, as something that cannot be used.
    bool greyed = false;
    /// May be null, and may be shared.
    std::shared_ptr<Material> material;

protected:
    /// `tint`, dulled while greyed.
    Color Dulled(Color tint) const;
};

}  // namespace engine

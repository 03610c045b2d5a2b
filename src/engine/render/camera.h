#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

/// An upright, orthographic view of the world, centred on its object. Only the main camera draws.
class Camera final : public Component {
public:
    /// The oldest camera that runs, or an empty handle.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    /// The part of the world that the screen shows.
    Rect View() const;
    /// Screen positions are pixels from the bottom-left corner. The world point has depth 0.
    Vec3 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec3 world) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color background = kBlack;
};

/// A component beside the main camera through which, while it runs, the finished image is drawn.
class PostEffect : public Component {
public:
    /// Called for each drawn frame: the ripple's values (ripple.h).
    virtual const Material& OnRenderImage() = 0;
};

}  // namespace engine

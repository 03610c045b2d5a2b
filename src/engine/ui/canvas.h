#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Draws the graphics on its object and below it in the order of the hierarchy, as one renderer.
///
/// A canvas with none above it stands in the world over the main camera's view, whichever camera that is,
/// scaled so that the designed layout just fits; the room left on the longer axis is added to its rectangle.
/// A canvas under another is an ordinary rectangle whose graphics sort by its own order.
class Canvas final : public Renderer {
public:
    explicit Canvas(int order = 0);

    /// Screen pixels for each layout pixel.
    static float ScaleFactor();
    /// Between screen pixels and the plane of the world in which the canvases stand.
    static Vec2 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(Vec2 world);

    /// Fits the canvases to the screen and the camera. The frame does this; call it after changing the
    /// camera when interface positions are read straight away.
    static void FitAll();
    /// The active canvases that have none above them.
    static const std::vector<Ref<Canvas>>& Roots();

    void OnCreate() override { Object().SetLayer(renderLayer); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void Draw(DrawList& list) override;

    /// Given to its object at creation. A canvas behind the board wants `Default` here and as sorting layer.
    RenderLayer renderLayer = RenderLayer::UI;

private:
    void Fit(Rect view);
};

}  // namespace engine

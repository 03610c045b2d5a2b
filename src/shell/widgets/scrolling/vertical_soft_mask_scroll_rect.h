#pragma once

#include <memory>

#include "shell/prelude.h"

namespace engine {
class Material;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Korvane::Vardelle {

/// Fades a vertical list's content out at the top and bottom of its viewport. The top fade is as deep as
/// the list has scrolled, up to the edge size. It sits on the content and covers the graphics that are
/// there when it is created.
class VerticalSoftMaskScrollRect final : public Component {
public:
    /// Also clips the viewport and follows the scrolling.
    static VerticalSoftMaskScrollRect& Create(ScrollRect& scrollView, float edgeSize);
    static VerticalSoftMaskScrollRect& Create(SceneObject& contentParent, RectTransform& viewportRT,
                                              float edgeSize);

    float TopEdgePixels() const { return topPixels; }
    void SetTopEdgePixels(float value);
    float BottomEdgePixels() const { return bottomPixels; }
    void SetBottomEdgePixels(float value);

private:
    void OnScroll();
    void UpdateMaterial();

    Ref<ScrollRect> subscribedScrollRect;
    Ref<RectTransform> ClipRT;
    std::shared_ptr<Material> mat;
    float defaultTopEdgeSize = 0;
    float topPixels = 20;
    float bottomPixels = 20;
};

/// Gives the scroll view on its object a soft mask.
class ExScrollRect final : public Component {
    void OnStart() override;
};

}  // namespace Korvane::Vardelle

/*
 * Feeds a material, shared by the list's graphics, with fade limits given as fractions of the
 * screen height, measured down from the top. A scroll, a resize of the content or a new edge size
 * leads to `UpdateMaterial`, which works out the limits again from the viewport's world bounds.
 */
#include "shell/widgets/scrolling/vertical_soft_mask_scroll_rect.h"

#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDeepestTopEdge = 2000;

}  // namespace

VerticalSoftMaskScrollRect& VerticalSoftMaskScrollRect::Create(ScrollRect& scrollView, float edgeSize) {
    scrollView.viewport->Object().GetOrAdd<RectClip>();
    VerticalSoftMaskScrollRect& mask = Create(scrollView.content->Object(), *scrollView.viewport, edgeSize);
    // The content may already carry a mask from an earlier call, and a second subscription would
    // run `OnScroll` twice for each change.
    if (!mask.subscribedScrollRect) {
        mask.subscribedScrollRect = scrollView;
        scrollView.onValueChanged.Add(&mask, [&mask](Vec2) { mask.OnScroll(); });
    }
    mask.OnScroll();
    return mask;
}

VerticalSoftMaskScrollRect& VerticalSoftMaskScrollRect::Create(SceneObject& contentParent,
                                                               RectTransform& viewportRT, float edgeSize) {
    auto& mask = contentParent.GetOrAdd<VerticalSoftMaskScrollRect>();
    mask.ClipRT = viewportRT;
    mask.mat = std::make_shared<Material>();
    mask.defaultTopEdgeSize = edgeSize;
    for (const Ref<Graphic>& graphic : contentParent.GetAllInChildren<Graphic>(true)) {
        graphic->material = mask.mat;
    }

    Event<>& resized = RectTransform::Of(contentParent).resized;
    // The mask may be one that has subscribed before, so its old handler goes first and handlers
    // do not pile up.
    resized.Remove(&mask);
    resized.Add(&mask, &VerticalSoftMaskScrollRect::UpdateMaterial);
    return mask;
}

void VerticalSoftMaskScrollRect::SetTopEdgePixels(float value) {
    // The value is both the present depth and the new cap, so the next scroll may make the fade
    // shallower again.
    defaultTopEdgeSize = topPixels = value;
    UpdateMaterial();
}

void VerticalSoftMaskScrollRect::SetBottomEdgePixels(float value) {
    bottomPixels = value;
    UpdateMaterial();
}

void VerticalSoftMaskScrollRect::OnScroll() {
    // With an edge size of 30, an offset of 12 fades 12 pixels and an offset of 200 fades 30; a
    // negative offset fades none.
    topPixels =
        std::min(defaultTopEdgeSize, std::max(0.0f, RectTransform::Of(Object()).AnchoredPosition().y));
    UpdateMaterial();
}

void VerticalSoftMaskScrollRect::UpdateMaterial() {
    const float height = static_cast<float>(Display::Size().y);
    const Rect bounds = ClipRT->WorldBounds();
    const float top = height - Canvas::WorldToScreen(bounds.max).y;
    const float bottom = height - Canvas::WorldToScreen(bounds.min).y;

    // On a screen 1000 high, with the viewport's top 100 down and a top fade of 20, `_yMin` is
    // 0.12 and `_yRangeTop` is 0.02.
    mat->SetFloat("_yMin", (top + topPixels) / height);
    mat->SetFloat("_yMax", (bottom - bottomPixels) / height);
    mat->SetFloat("_yRangeTop", topPixels / height);
    mat->SetFloat("_yRangeBottom", bottomPixels / height);
}

void ExScrollRect::OnStart() {
    VerticalSoftMaskScrollRect::Create(*Object().Get<ScrollRect>(), kDeepestTopEdge);
}

}  // namespace Korvane::Vardelle

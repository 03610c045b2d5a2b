/*
 * Turns short descriptions of a place into anchors, an offset and a size, and applies them to
 * objects. The functions that return a Box only calculate; Place writes the result to a
 * RectTransform, and AddGroup creates a child and passes it to Place.
 */
#include "content/kit/placement.h"

#include "engine/ui/canvas.h"

namespace Korvane::Vardelle::Kit {

Box At(float x, float y, float width, float height) {
    return At(Anchor::kCenter, x, y, width, height);
}

Box At(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height > 0 ? height : width}};
}

Box Fill(float margin) {
    return Fill(Insets::All(margin));
}

Box Fill(Insets insets) {
    // Uneven insets move the centre by half their difference: {8, 6, 8, 14} in a parent of 100 by
    // 100 gives 84 by 80, moved up by 4.
    const Vec2 shift{insets.left - insets.right, insets.bottom - insets.top};
    return {Anchor::kBottomLeft, Anchor::kTopRight, shift / 2.0f, -insets.Total()};
}

Box AlongTop(float height) {
    return {Anchor::kTopLeft, Anchor::kTopRight, {0, -height / 2}, {0, height}};
}

Box AlongBottom(float height) {
    return {Anchor::kBottomLeft, Anchor::kBottomRight, {0, height / 2}, {0, height}};
}

Box PageColumn(float width, float top, float bottom) {
    return {Anchor::kBottom, Anchor::kTop, {0, (bottom - top) / 2}, {width, -top - bottom}};
}

SceneObject& Place(Host object, const Box& box) {
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchors(box.anchorMin, box.anchorMax);
    // A box's offset leads to its centre, so an object that came with another pivot would land
    // beside its place without this.
    rect.SetPivot(Anchor::kCenter);
    rect.SetSizeDelta(box.size);
    rect.SetAnchoredPosition(box.offset);
    return *object;
}

SceneObject& AddGroup(Host parent, std::string name, const Box& box) {
    return Place(parent->AddChild(std::move(name)), box);
}

float HeightOf(Host object) {
    return RectTransform::Of(*object).Size().y;
}

SceneObject& MakeCanvas(SceneObject& object, int order) {
    RectTransform::Of(object);
    object.Add<Canvas>(order);
    return object;
}

}  // namespace Korvane::Vardelle::Kit

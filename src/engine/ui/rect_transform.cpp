/*
 * Works out each rectangle from the parent's rectangle, the anchors, the pivot and the size delta,
 * and carries the object along when its anchor point moves. A change runs through Resolve, which
 * goes down into the children only when the rectangle really differs, so a pass ends where nothing
 * changes. The link to the parent is looked up when first needed and kept until the object gets a
 * new parent.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> found = object.Get<RectTransform>()) return *found;
    RectTransform& added = object.Add<RectTransform>();
    added.Resolve();
    return added;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    // The size goes first: its Resolve refreshes `anchorPoint` for the new anchors, and
    // SetAnchoredPosition measures from that point.
    SetSizeDelta(size);
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    return Stretch(Anchor::kBottomLeft, Anchor::kTopRight, insets);
}

RectTransform& RectTransform::Stretch(Vec2 from, Vec2 to, Insets insets) {
    anchorMin = from;
    anchorMax = to;
    SetSizeDelta(-insets.Total());
    // Insets of 10 left and 30 right in a parent from 0 to 200, with a central pivot, give a width
    // of 160 and an offset of 10 - 20 = -10. The pivot lies at 90 and the rectangle runs from 10
    // to 170.
    SetAnchoredPosition(Vec2{insets.left, insets.bottom} - insets.Total() * pivot);
    return *this;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // The link may merely not have been looked up yet; resolving tries again and brings
    // `anchorPoint` up to date.
    if (!parent) Resolve();
    Object().SetLocalPosition({anchorPoint + value, Object().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Resolve();
}

void RectTransform::SetSize(Vec2 value) {
    Fit(value, true, true);
}

void RectTransform::Fit(Vec2 size, bool width, bool height) {
    // Solves the size rule for the delta: stretched over a parent 200 wide, a wanted width of 150
    // gives -50.
    const Vec2 delta = size - (anchorMax - anchorMin) * ParentRect().Size();
    SetSizeDelta({width ? delta.x : sizeDelta.x, height ? delta.y : sizeDelta.y});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().ToWorld({x, y, 0}); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Rect RectTransform::WorldBounds() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Mat4& pose = Object().LocalToWorld();
    const glm::mat2 axes{pose};
    // A flattened matrix has no inverse to bring the point into the object's own space.
    if (glm::determinant(axes) == 0) return false;
    return rect.Contains(glm::inverse(axes) * (worldPoint - Vec2{pose[3]}));
}

void RectTransform::OnParentChanged() {
    // The old parent must hear of the loss while the link still leads to it.
    TellParent();
    parent = nullptr;
    // Set ahead of Resolve, so that its difference comes out as zero and the local position stays.
    anchorPoint = AnchorPointIn(ParentRect());
    Resolve();
    TellParent();
}

Rect RectTransform::ParentRect() {
    if (!parent && Object().Parent()) parent = Object().Parent()->Get<RectTransform>();
    return parent ? parent->rect : Rect{};
}

Vec2 RectTransform::AnchorPointIn(Rect parentRect) const {
    return parentRect.min + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Resolve() {
    const Rect parentRect = ParentRect();
    // With anchors at the right edge, a parent that grows from -50..50 to -100..100 moves this
    // point from 50 to 100, and the object by the same 50.
    const Vec2 oldAnchorPoint = std::exchange(anchorPoint, AnchorPointIn(parentRect));
    Object().SetLocalPosition(Object().LocalPosition() + Vec3{anchorPoint - oldAnchorPoint, 0});

    const Vec2 size = (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
    const Rect resolved{-pivot * size, (1.0f - pivot) * size};
    // Children depend on this rectangle alone, so an equal one spares the whole branch. The
    // object's own shift is already done.
    if (std::exchange(rect, resolved) == resolved) return;

    // Children settle before `resized` is raised, so its listeners find them in their new places.
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const auto childRect = child ? child->Get<RectTransform>() : nullptr) childRect->Resolve();
    }
    resized();
    TellParent();
}

void RectTransform::TellParent() const {
    if (parent) parent->childrenChanged();
}

}  // namespace engine

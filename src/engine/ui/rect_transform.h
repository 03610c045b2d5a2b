#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Places in a rectangle, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Room kept free along the edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// The rectangle of an interface object, in layout pixels with Y up.
///
/// Its anchors are two points of the parent's rectangle, given as fractions; its size is the span between
/// them plus `SizeDelta`. Its pivot lies at the object's origin. The object's local position stays the
/// truth, so world moves and tweens work as on any object: the anchors only carry it along when the
/// parent's rectangle changes. A new parent does not move it.
class RectTransform final : public Component {
public:
    /// The object's rectangle. A new one is 100 by 100, with anchors and pivot at the centre.
    static RectTransform& Of(SceneObject& object);

    /// A fixed `size`, with both anchors and the pivot at `anchor`, moved from there by `offset`.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Covers the parent, less the insets.
    RectTransform& Stretch(Insets insets = {});
    /// Covers the part of the parent between two anchors, less the insets.
    RectTransform& Stretch(Vec2 from, Vec2 to, Insets insets = {});

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2{Object().LocalPosition()} - anchorPoint; }
    void SetAnchoredPosition(Vec2 value);

    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return rect.Size(); }
    /// Sets the size delta that gives this size at present.
    void SetSize(Vec2 value);
    /// The same along the chosen axes only.
    void Fit(Vec2 size, bool width, bool height);

    /// In the object's own space.
    Rect LocalRect() const { return rect; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return Object().ToWorld({rect.Center(), 0}); }
    /// The upright box around the world corners.
    Rect WorldBounds() const;
    /// Whether a point of the world's XY plane lies inside. Nothing does while it is scaled to nothing.
    bool Contains(Vec2 worldPoint) const;

    void OnCreate() override { Resolve(); }
    void OnEnable() override { TellParent(); }
    void OnDisable() override { TellParent(); }
    void OnParentChanged() override;

    /// `LocalRect` has changed.
    Event<> resized;
    /// A child's rectangle has come, gone, changed its size or its place among its siblings.
    Event<> childrenChanged;

private:
    Rect ParentRect();
    Vec2 AnchorPointIn(Rect parentRect) const;
    /// Follows a change of the settings or of the parent's rectangle, and hands it down.
    void Resolve();
    void TellParent() const;

    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 sizeDelta{100};

    Ref<RectTransform> parent;
    /// Where an anchored position of zero is, in the parent's space.
    Vec2 anchorPoint;
    Rect rect;
};

}  // namespace engine

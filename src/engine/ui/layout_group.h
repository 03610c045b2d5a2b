#pragma once

#include <span>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Positions the active children of its object, in their order. It works late in a frame in which a child
/// came, went or changed its size, or its own rectangle changed, and costs nothing in any other. Set its
/// fields while building.
class LayoutGroup : public Component {
public:
    /// Arranges at once every group that waits for it, for code that needs the positions now.
    static void ArrangePending();

    void OnCreate() override;
    void OnEnable() override { Invalidate(); }

    Insets padding;
    /// Where the children stand in the room that they leave.
    Vec2 alignment = Anchor::kCenter;
    /// Makes the group's own rectangle just as wide, or as high, as its children and padding need.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    using Items = std::span<const Ref<RectTransform>>;

    /// The room that the items take, given the room inside the padding.
    virtual Vec2 Measure(Items items, Vec2 room) const = 0;
    /// Puts the items into `block`, which has the measured size.
    virtual void Position(Items items, Rect block) const = 0;

    static void MoveInto(RectTransform& item, Vec2 topLeft);

private:
    void Invalidate();
    void Arrange();

    bool pending = false;
};

/// A row or a column of children that keep their own sizes.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

    Vec2 Measure(Items items, Vec2 room) const override;
    void Position(Items items, Rect block) const override;

private:
    int axis;
};

/// Left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// Top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of equal cells from the top left. Each child is given the cell's size.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
    /// Whether a last row that is not full stands in the middle.
    bool centersLastRow = false;

private:
    Vec2 Measure(Items items, Vec2 room) const override;
    void Position(Items items, Rect block) const override;
    int ColumnsIn(float width) const;
};

}  // namespace engine

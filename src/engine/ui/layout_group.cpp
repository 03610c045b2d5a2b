/*
 * Collects groups that need arranging and settles them together. `Invalidate` queues a group once,
 * and `ArrangePending` works through the queue in rounds. `Arrange` measures the running items,
 * fits its own rectangle if asked, and then positions the items in a block of the measured size;
 * subclasses supply the measuring and the positioning.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_game.h"

namespace engine {
namespace {

/// Nested groups settle in a round for each level; more means that they size each other in a circle.
constexpr int kMostRounds = 16;
/// Keeps a grid that was fitted to its columns from losing one to rounding.
constexpr float kSlack = 0.01f;

struct PendingGroups : std::vector<Ref<LayoutGroup>> {};

}  // namespace

void LayoutGroup::ArrangePending() {
    PendingGroups& groups = PerGame<PendingGroups>();
    for (int round = 0; round < kMostRounds && !groups.empty(); ++round) {
        // Takes the whole list and leaves an empty one, so groups queued during this round wait
        // for the next and the loop never walks a list that grows.
        for (const Ref<LayoutGroup>& group : std::exchange(groups, {})) {
            if (!group) continue;
            // Cleared before arranging, so that a change made by the arranging itself can queue
            // the group again.
            group->pending = false;
            if (group->IsRunning()) Guarded("layout", [&group] { group->Arrange(); });
        }
    }
}

void LayoutGroup::OnCreate() {
    RectTransform& rect = RectTransform::Of(Object());
    rect.resized.Add(this, &LayoutGroup::Invalidate);
    rect.childrenChanged.Add(this, &LayoutGroup::Invalidate);
}

void LayoutGroup::Invalidate() {
    if (!std::exchange(pending, true)) PerGame<PendingGroups>().emplace_back(this);
}

void LayoutGroup::Arrange() {
    std::vector<Ref<RectTransform>> items;
    for (const SceneObject* child : Object().ChildrenView()) {
        const Ref<RectTransform> item = child->Get<RectTransform>();
        if (item && item->IsRunning()) items.push_back(item);
    }

    RectTransform& rect = RectTransform::Of(Object());
    const Vec2 needed = Measure(items, rect.Size() - padding.Total());
    if (fitWidth || fitHeight) rect.Fit(needed + padding.Total(), fitWidth, fitHeight);

    // Read after `Fit`, which may have changed the rectangle.
    const Rect room = padding.Shrink(rect.LocalRect());
    // Alignment shares out the spare room: with 300 wide, 200 needed and 0.5, the block starts 50
    // from the left. If the items need more than there is, the spare is negative and the block
    // sticks out.
    const Vec2 corner = room.min + (room.Size() - needed) * alignment;
    Position(items, {corner, corner + needed});
}

void LayoutGroup::MoveInto(RectTransform& item, Vec2 topLeft) {
    const Rect own = item.LocalRect();
    // Takes off where the item's top left lies from its own origin. An item reaching from (-50,
    // -20) to (50, 20) goes to (50, -20) to put that corner at (0, 0). Depth is kept.
    item.Object().SetLocalPosition({topLeft - Vec2{own.min.x, own.max.y}, item.Object().LocalPosition().z});
}

Vec2 LinearLayoutGroup::Measure(Items items, Vec2) const {
    const int across = 1 - axis;
    Vec2 needed;
    for (const Ref<RectTransform>& item : items) {
        needed[axis] += item->Size()[axis] + spacing;
        needed[across] = std::max(needed[across], item->Size()[across]);
    }
    // Each item added a gap after itself, and the last one has none.
    if (!items.empty()) needed[axis] -= spacing;
    return needed;
}

void LinearLayoutGroup::Position(Items items, Rect block) const {
    float along = 0;
    for (const Ref<RectTransform>& item : items) {
        // Measured downwards from the top, hence `1 - alignment.y`. Only the value across the axis
        // survives the next line.
        Vec2 fromTopLeft = (block.Size() - item->Size()) * Vec2{alignment.x, 1 - alignment.y};
        fromTopLeft[axis] = along;
        MoveInto(*item, {block.min.x + fromTopLeft.x, block.max.y - fromTopLeft.y});
        along += item->Size()[axis] + spacing;
    }
}

int GridLayoutGroup::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One gap is added because n cells have n - 1 gaps: 320 wide with cells of 100 and gaps of 10
    // gives 330 / 110, so 3. The least is 1, since callers divide by the result.
    return std::max(1, static_cast<int>((width + spacing.x + kSlack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayoutGroup::Measure(Items items, Vec2 room) const {
    if (items.empty()) return {};
    const int count = static_cast<int>(items.size());
    const int across = std::min(count, ColumnsIn(room.x));
    // The rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    return Vec2{across, (count + across - 1) / across} * (cellSize + spacing) - spacing;
}

void GridLayoutGroup::Position(Items items, Rect block) const {
    const int across = ColumnsIn(block.Size().x);
    const int count = static_cast<int>(items.size());
    // Stays 0 for a full last row and for a single row, whose block is already no wider than its
    // items.
    const int inLastRow = centersLastRow && count > across ? count % across : 0;
    int index = 0;
    for (const Ref<RectTransform>& item : items) {
        Vec2 cell{index % across, -(index / across)};
        // With 7 items in 3 columns, the last one moves by (3 - 1) / 2 = 1 column, to the middle.
        if (index >= count - inLastRow) cell.x += static_cast<float>(across - inLastRow) / 2;
        // The size comes first, because `MoveInto` reads the item's rectangle.
        item->SetSize(cellSize);
        MoveInto(*item, Vec2{block.min.x, block.max.y} + cell * (cellSize + spacing));
        ++index;
    }
}

}  // namespace engine

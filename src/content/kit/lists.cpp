/*
 * Builds rows, columns, grids and vertical scroll views from groups and layout components.
 * FurnishScrollView makes a viewport that clips, a content object inside it and a scrollbar, and
 * hands all three to the ScrollRect. StackContent works on `view.content`, so it has to run after
 * that.
 */
#include "content/kit/lists.h"

#include "content/kit/elements.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/rect_clip.h"

namespace Korvane::Vardelle::Kit {
namespace {

constexpr float kScrollbarWidth = 8;

template <class Line>
Line& MakeLine(SceneObject& object, float spacing) {
    Line& line = object.Add<Line>();
    line.spacing = spacing;
    return line;
}

/// It only shows where the list is: it is too slim to be pressed.
Scrollbar& AddScrollbar(Host view) {
    // Stretched along the right edge and moved in by half its width, so that it lies just inside
    // the view. The -16 is added to the view's height: a view 300 high gets a bar of 284, with 8
    // free at each end.
    const Box edge{
        Anchor::kBottomRight, Anchor::kTopRight, {-kScrollbarWidth / 2, 0}, {kScrollbarWidth, -16}};
    Scrollbar& bar = AddGroup(view, "Scrollbar Vertical", edge).Add<Scrollbar>();
    bar.vertical = true;
    bar.handle = AddPlate(bar, "Handle", Fill(), "UI/scroll_thumb").GetRect();
    return bar;
}

}  // namespace

LayoutGroup& AddRow(Host parent, std::string name, const Box& box, float spacing) {
    return MakeLine<HorizontalLayoutGroup>(AddGroup(parent, std::move(name), box), spacing);
}

LayoutGroup& AddColumn(Host parent, std::string name, const Box& box, float spacing) {
    return MakeLine<VerticalLayoutGroup>(AddGroup(parent, std::move(name), box), spacing);
}

LayoutGroup& AddGrid(Host parent, std::string name, const Box& box, int columns, Vec2 cellSize,
                     Vec2 spacing) {
    auto& grid = AddGroup(parent, std::move(name), box).Add<GridLayoutGroup>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    return grid;
}

void FurnishScrollView(ScrollRect& view) {
    Image& viewport = AddBlocker(view, "Viewport");
    viewport.Object().Add<RectClip>();
    view.viewport = viewport.GetRect();
    view.content = RectTransform::Of(AddGroup(viewport, "Content", AlongTop(0)));
    // Place has set the pivot to the centre. With it at the top, the content grows downwards and
    // its first row stays where it is.
    view.content->SetPivot(Anchor::kTop);
    view.horizontal = false;
    view.verticalScrollbar = AddScrollbar(view);
}

SceneObject& StackContent(ScrollRect& view, float spacing) {
    auto& column = MakeLine<VerticalLayoutGroup>(view.content->Object(), spacing);
    column.alignment = Anchor::kTop;
    // The gap between rows is repeated above the first and below the last: three rows of 40 with a
    // spacing of 6 make a content 120 + 12 + 12 = 144 high.
    column.padding = {0, spacing, 0, spacing};
    column.fitHeight = true;
    return column.Object();
}

}  // namespace Korvane::Vardelle::Kit

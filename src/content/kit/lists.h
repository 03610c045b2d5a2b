#pragma once

#include <string>

#include "content/kit/placement.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout_group.h"

namespace Korvane::Vardelle::Kit {

// These centre their active children in the box, so only the size of a child's own box counts.

LayoutGroup& AddRow(Host parent, std::string name, const Box& box, float spacing = 8);
LayoutGroup& AddColumn(Host parent, std::string name, const Box& box, float spacing = 8);
LayoutGroup& AddGrid(Host parent, std::string name, const Box& box, int columns, Vec2 cellSize,
                     Vec2 spacing = {8, 8});

/// Makes a view scroll up and down over "Viewport/Content", which hangs from the top, is as wide as the view
/// and arranges nothing. It gets a slim "Scrollbar Vertical" too.
void FurnishScrollView(ScrollRect& view);

/// Such a view, for a list that places its own cells. `View` is `ScrollRect` or a class derived from it.
template <class View = ScrollRect>
View& AddScrollView(Host parent, std::string name, const Box& box) {
    View& view = AddGroup(parent, std::move(name), box).Add<View>();
    FurnishScrollView(view);
    return view;
}

/// Makes a view's content stack its children from the top and grow with them, and returns that content.
SceneObject& StackContent(ScrollRect& view, float spacing = 6);

/// A scroll view whose content does so. Add the rows to `*list.content`.
template <class View = ScrollRect>
View& AddScrollList(Host parent, std::string name, const Box& box, float spacing = 6) {
    View& view = AddScrollView<View>(parent, std::move(name), box);
    StackContent(view, spacing);
    return view;
}

}  // namespace Korvane::Vardelle::Kit

#pragma once

#include <any>
#include <deque>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Vardelle {

/// Shows a list of any length with a few cells, which it moves from one end to the other as the list
/// scrolls. It sits on or under a `ScrollRect` whose content has its pivot at the top (for a vertical list)
/// or at the left. A line is one row of a vertical list or one column of a horizontal one.
class LoopScrollView final : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    /// The component on the root of each cell.
    class UILoopItem : public Component {
    public:
        /// Draws the cell `item` for the entry `userdata`, which has the type of the bound list's elements.
        virtual void OnUpdate(int index, SceneObject& item, const std::any& userdata) = 0;

        /// The entry that it shows.
        int index = 0;
    };

    /// Binds a copy of the list and redraws every cell. Cells past its end are hidden.
    template <class Entry>
    void Data(const std::vector<Entry>& list) {
        m_Datas.assign(list.begin(), list.end());
        Rebuild();
    }

    Builder m_Cell;
    Vec2 cellSize{100};
    /// The rows (x) and columns (y) that are in view at once, in the largest window.
    Vec2i m_Page{1};
    Direction direction = Direction::Horizontal;
    /// The lines kept beyond the page. With fewer than 2, gaps show.
    int m_BufferNo = 2;
    Vec2 contentPos;

private:
    void OnCreate() override;

    bool IsVertical() const { return direction == Direction::Vertical; }
    int LineLength() const { return IsVertical() ? m_Page.y : m_Page.x; }
    int PageLines() const { return IsVertical() ? m_Page.x : m_Page.y; }
    int TotalLines() const;
    /// From cells along and across the list to layout pixels right and down.
    Vec2 Span(int lines, int cells) const;
    RectTransform& Content() const;

    void Rebuild();
    void SetCellCount(int count);
    void Recycle();
    /// Places and draws the cell at that place in the display order.
    void ShowCell(int slot);

    std::vector<std::any> m_Datas;
    /// In display order.
    std::deque<Ref<SceneObject>> m_InstantiateItems;
    /// The line of the first cell.
    int m_CurrentIndex = 0;
};

using UILoopItem = LoopScrollView::UILoopItem;

}  // namespace Korvane::Vardelle

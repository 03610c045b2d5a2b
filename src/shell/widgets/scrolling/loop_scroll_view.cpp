/*
 * Shows a long list with a few cells that are reused as it scrolls. Rebuild sizes the content for
 * the whole list and makes enough cells for a page and its buffer; Recycle then moves whole lines
 * of cells from one end to the other. The cells stay in entry order, so that `m_CurrentIndex`, the
 * first line held, and a slot together give the entry.
 */
#include "shell/widgets/scrolling/loop_scroll_view.h"

#include <algorithm>

#include "engine/ui/controls/scroll_rect.h"

namespace Korvane::Vardelle {

void LoopScrollView::OnCreate() {
    ScrollRect& view = *Object().GetInParent<ScrollRect>();
    view.horizontal = !IsVertical();
    view.vertical = IsVertical();
    view.content->SetAnchoredPosition(contentPos);
    view.onValueChanged.Add(this, [this](Vec2) { Recycle(); });
}

int LoopScrollView::TotalLines() const {
    // Rounds up: 10 entries in lines of 3 make 4 lines. A short list still counts as a full page,
    // so the limit in Recycle cannot fall below 0.
    return std::max(PageLines(), (static_cast<int>(m_Datas.size()) + LineLength() - 1) / LineLength());
}

Vec2 LoopScrollView::Span(int lines, int cells) const {
    return cellSize * (IsVertical() ? Vec2{cells, lines} : Vec2{lines, cells});
}

RectTransform& LoopScrollView::Content() const {
    return *Object().GetInParent<ScrollRect>()->content;
}

void LoopScrollView::Rebuild() {
    Content().SetSize(Span(TotalLines(), LineLength()));

    const int entries = static_cast<int>(m_Datas.size());
    const int cellsToKeep = (PageLines() + m_BufferNo) * LineLength();
    // Every entry has a cell now and Recycle will do nothing, so the first cell must stand for
    // entry 0.
    if (entries <= cellsToKeep) m_CurrentIndex = 0;
    SetCellCount(std::min(entries, cellsToKeep));
    for (int slot = 0; slot < std::ssize(m_InstantiateItems); ++slot) ShowCell(slot);
}

void LoopScrollView::SetCellCount(int count) {
    while (std::ssize(m_InstantiateItems) > count) {
        m_InstantiateItems.back()->SetActive(false);
        Destroy(m_InstantiateItems.back());
        m_InstantiateItems.pop_back();
    }
    while (std::ssize(m_InstantiateItems) < count) {
        const std::string name = "item" + std::to_string(m_InstantiateItems.size());
        m_InstantiateItems.push_back(Instantiate(name, m_Cell, Content().Object()));
    }
}

void LoopScrollView::Recycle() {
    const int cells = static_cast<int>(m_InstantiateItems.size());
    if (cells == std::ssize(m_Datas)) return;

    const Vec2 position = Content().AnchoredPosition() / cellSize;
    // Scrolling on moves the content up in a vertical list and to the left in a horizontal one,
    // hence the sign.
    const float scrolledLines = IsVertical() ? position.y : -position.x;
    const int length = LineLength();

    while (scrolledLines > m_CurrentIndex + 2 && m_CurrentIndex < TotalLines() - PageLines()) {
        ++m_CurrentIndex;
        // The first line of cells becomes the last, and only those cells are drawn again.
        std::rotate(m_InstantiateItems.begin(), m_InstantiateItems.begin() + length,
                    m_InstantiateItems.end());
        for (int slot = cells - length; slot < cells; ++slot) ShowCell(slot);
    }
    while (scrolledLines < m_CurrentIndex + 1 && m_CurrentIndex > 0) {
        --m_CurrentIndex;
        std::rotate(m_InstantiateItems.begin(), m_InstantiateItems.end() - length, m_InstantiateItems.end());
        for (int slot = 0; slot < length; ++slot) ShowCell(slot);
    }
}

void LoopScrollView::ShowCell(int slot) {
    SceneObject& cell = *m_InstantiateItems.at(slot);
    const int index = m_CurrentIndex * LineLength() + slot;
    const Vec2 offset = Span(index / LineLength(), index % LineLength());
    RectTransform::Of(cell).Place(Anchor::kTopLeft, {offset.x, -offset.y}, cellSize);

    UILoopItem& item = *cell.Get<UILoopItem>();
    item.index = index;
    // Near the end the buffer reaches past the last entry, and the cells left over are hidden.
    cell.SetActive(index < std::ssize(m_Datas));
    // A copy, as drawing a cell may bind another list.
    if (cell.ActiveSelf()) item.OnUpdate(index, cell, std::any{m_Datas[index]});
}

}  // namespace Korvane::Vardelle

#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "shell/prelude.h"

namespace engine {
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace Ambervale {

/// Turns a horizontal scroll view into a strip of pages, the children of its content: a swipe goes to the
/// next page and anything else snaps to the nearest. It sits on the scroll view's object.
class SliderControl final : public engine::Component,
                            public engine::PressHandler,
                            public engine::DragHandler {
public:
    /// Announces the page through `GlobalDelegate::OnHomeButtonSelect`, then jumps or slides there.
    void ScrollToIndex(int index, bool immediate);
    void OnButtonClick(int index) { ScrollToIndex(index, false); }
    void ScrollToDefaultIndex() { ScrollToIndex(m_DefaultIndex, false); }

    /// The scrollbar's value at that page.
    float GetTargetValue(int index) const;

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    /// The scroll view's horizontal scrollbar, which need not be visible.
    engine::Ref<engine::Scrollbar> m_Scrollbar;
    int m_DefaultIndex = 1;

private:
    /// A gesture may begin as a press on the strip, or as a drag that a button or a list hands over.
    enum class Gesture { None, Press, Drag };

    void OnStart() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent&) override { Begin(Gesture::Press); }
    void OnPointerExit(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent& event) override { Release(event); }
    void OnBeginDrag(const engine::PointerEvent&) override { Begin(Gesture::Drag); }
    void OnEndDrag(const engine::PointerEvent& event) override { Release(event); }

    void Begin(Gesture kind);
    void Release(const engine::PointerEvent& event);
    void SlideTo(int index);
    int LastIndex() const;
    int NearestIndex() const;

    Gesture gesture = Gesture::None;
    int currentIndex = 0;
    float mTargetValue = 0;
    float mMoveSpeed = 0;
    bool mNeedMove = false;
};

}  // namespace Ambervale

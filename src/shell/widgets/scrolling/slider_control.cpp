/*
 * Moves a strip of pages by driving the scrollbar's value towards that of a page. A press or a
 * drag opens a gesture and halts a running slide; its release picks a page and sets the target,
 * and `Update` eases the scrollbar there frame by frame. `ScrollToIndex` changes the current page
 * and announces it, while `SlideTo` only moves the strip.
 */
#include "shell/widgets/scrolling/slider_control.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "ui_meta/home/global_delegate.h"

namespace Ambervale {

using namespace Korvane::Vardelle;

namespace {

constexpr float SMOOTH_TIME = 0.2f;
/// The least swipe, in pixels.
constexpr float m_DrapMinDistance = 40;
/// This close to the target value, a slide ends.
constexpr float kArrival = 0.01f;

}  // namespace

void SliderControl::OnStart() {
    m_Scrollbar->SetInteractable(false);
    // Neither the wheel nor a new window size may leave the strip between two pages.
    m_ScrollRect->wheelStep = 0;
    for (const Ref<RectTransform>& rect : {m_ScrollRect->viewport, m_ScrollRect->content}) {
        rect->resized.Add(this, [this] { m_ScrollRect->SetHorizontalNormalizedPosition(mTargetValue); });
    }
    ScrollToIndex(m_DefaultIndex, true);
}

int SliderControl::LastIndex() const {
    return m_ScrollRect->content->Object().ChildCount() - 1;
}

int SliderControl::NearestIndex() const {
    // Rounds to the nearest page, with a half going down: among 5 pages a value of 0.375 gives
    // 1.5, less 0.5 is 1, so page 1.
    return static_cast<int>(std::ceil(m_Scrollbar->Value() * static_cast<float>(LastIndex()) - 0.5f));
}

float SliderControl::GetTargetValue(int index) const {
    // The pages are spread evenly from 0 to 1, so page 1 of 5 is at 0.25. A single page would
    // divide by zero and gets 0.
    return LastIndex() > 0 ? Clamp01(static_cast<float>(index) / static_cast<float>(LastIndex())) : 0;
}

void SliderControl::ScrollToIndex(int index, bool immediate) {
    currentIndex = index;
    GlobalDelegate::OnHomeButtonSelect()(nullptr, index);
    SlideTo(index);
    if (!immediate) return;

    mNeedMove = false;
    m_Scrollbar->SetValue(mTargetValue);
    m_ScrollRect->SetHorizontalNormalizedPosition(mTargetValue);
}

void SliderControl::SlideTo(int index) {
    m_ScrollRect->StopMovement();
    mTargetValue = GetTargetValue(index);
    mMoveSpeed = 0;
    mNeedMove = true;
}

void SliderControl::Update() {
    if (!mNeedMove) return;
    const float value = m_Scrollbar->Value();
    mNeedMove = std::abs(value - mTargetValue) >= kArrival;
    m_Scrollbar->SetValue(mNeedMove ? SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, Time::Delta())
                                    : mTargetValue);
}

void SliderControl::Begin(Gesture kind) {
    gesture = kind;
    mNeedMove = false;
}

void SliderControl::OnPointerExit(const PointerEvent&) {
    if (gesture != Gesture::Press) return;
    // A list on the page has taken the drag; if it hands that back, a new gesture begins.
    gesture = Gesture::None;
    SlideTo(currentIndex);
}

void SliderControl::Release(const PointerEvent& event) {
    // A pointer-up and a drag end may both arrive for one gesture. The first takes it, and the
    // second finds `None` and does nothing.
    if (std::exchange(gesture, Gesture::None) == Gesture::None) return;

    const Vec2 moved = event.position - event.pressPosition;
    // A move of (-50, 30) is a swipe to the next page; (-50, 60) is mainly vertical and only
    // snaps.
    const bool swiped = std::abs(moved.x) >= std::max(std::abs(moved.y), m_DrapMinDistance);
    if (!swiped) return SlideTo(NearestIndex());

    const int next = currentIndex + (moved.x < 0 ? 1 : -1);
    if (next < 0 || next > LastIndex()) return SlideTo(currentIndex);
    ScrollToIndex(next, false);
}

}  // namespace Ambervale

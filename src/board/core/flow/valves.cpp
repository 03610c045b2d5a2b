// The board's late step. It releases the guards that an interrupted owner has left set, so that no
// effect can hold the level for ever.

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kLongestFlight = 4;
constexpr float swapLockReleaseTime = 6;
constexpr float kLongestButterflyCombine = 6;
constexpr float kLongestWaitForBigCross = 4;
constexpr float kLongestDestruction = 4;

/// Counts in `timer` for how long a guard has been held, and says when that is longer than `limit`.
bool HeldTooLong(bool held, float& timer, float limit) {
    timer = held ? timer + Time::Delta() : 0;
    if (timer <= limit) return false;
    timer = 0;
    return true;
}

}  // namespace

void Board::LateUpdate() {
    // Here and not with the input, which is skipped while an effect owns the board.
    if (previourClickItem && !Input().PointerHeld()) previourClickItem->drag = false;

    if (HeldTooLong(flyingItem > 0, flyingItemResetTimer, kLongestFlight)) flyingItem = 0;
    if (HeldTooLong(swapLock, swapLockTimer, swapLockReleaseTime)) swapLock = false;
    if (HeldTooLong(inButterflyCombineDestroy, inButterflyCombineDestroyTimer, kLongestButterflyCombine)) {
        inButterflyCombineDestroy = false;
    }
    if (HeldTooLong(inBigCross && inBigCrossTimer <= 0, idleBigCrossTimer, kLongestWaitForBigCross)) {
        inBigCross = false;
    }

    std::erase_if(listDestroyingItem, [this](Ref<Item> item) {
        if (item) return (destroyingItemTimeResetDict[item] += Time::Delta()) > kLongestDestruction;
        return true;
    });
    std::erase_if(destroyingItemTimeResetDict, [](const auto& entry) { return !entry.first; });
}

}  // namespace Korvane::Vardelle

// Points out a move to a player who has not touched the board for a while.

#include "board/board.h"
#include "board/core/matching/move_search.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_parameters.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kHintFadeIn = 1;

// The waits of the check after a tutorial.
constexpr float hintDelay = 3;
constexpr float kPauseBeforeCheck = 0.2f;
constexpr float kWaitForShuffle = 1;

}  // namespace

void Board::ResetHintProcessTimer() {
    hintProcessTimer = EliminateParameters::Instance().swapHintInterval;
}

void Board::HintProcess() {
    if (state != GameState::WaitUserSwap || inNewbieHelp) return;
    if (Input().PointerPressed()) ResetHintProcessTimer();
    hintProcessTimer -= Time::Delta();
    if (hintProcessTimer > 0 || inRainbowDestroy || moveLeft < 1) return;

    ResetHintProcessTimer();
    std::vector<Ref<Item>> found = MoveSearch::FindHintItems(*this);
    // The clip loops, so the pieces of a move that has gone by itself would shake on for ever.
    if (found != hintItems) StopHintAnimation();
    hintItems = std::move(found);
    PlayHintAnimation();
}

void Board::PlayHintAnimation() {
    for (const Ref<Item>& item : hintItems) item->AnimationCrossFade("HintShake", kHintFadeIn);
}

void Board::StopHintAnimation() {
    for (const Ref<Item>& item : hintItems) {
        // One that flies to its group must go on shrinking.
        if (!item || item->IsLeaving()) continue;
        item->AnimatorStopPlayback();
        item->AnimationCrossFade("Idle", 0);
    }
}

void Board::Hint() {
    if (!hintCall) hintCall = StartRoutine(CheckHint());
}

Routine Board::CheckHint() {
    do {
        co_await WaitSeconds{hintDelay};
    } while (swapLock);
    co_await WaitSeconds{kPauseBeforeCheck};
    while (state == GameState::NoMatchesRegenerate) co_await WaitSeconds{kWaitForShuffle};

    using namespace MoveSearch;
    if (GetHintByRainbow(*this).empty() && GetHintByColRowBomb(*this).empty() &&
        GetHintByColor(*this).empty()) {
        NoMatchesRegenerateCoroutine();
    }
}

}  // namespace Korvane::Vardelle

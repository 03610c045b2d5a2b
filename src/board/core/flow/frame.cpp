// What the board does each frame, and its clock.

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/core/time.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "ui_level/bars/ui_top.h"
#include "ui_level/dialogs/ui_out_of_move.h"

namespace Korvane::Vardelle {
namespace {

constexpr float intervalCollectCollectable = 0.6f;

// While a rainbow is at work, rainbows and the pieces it has marked stay where they are; the
// others go on falling.
bool IsHeldByRainbow(const Board& board, Ref<Item> item) {
    return board.inRainbowDestroy && (item->IsCookieRainbow() || board.dictEffectItem.contains(item));
}

/// From the bottom row up, so that a piece finds the cell below it already vacated.
void UpdateItemsPosition(const Board& board) {
    // These two effects stop the fall of the whole board, not just of single pieces.
    if (board.inBigCross || board.inButterflyCombineDestroy) return;
    for (int row = board.RowCount - 1; row >= 0; --row) {
        for (int column = 0; column < board.ColumnCount; ++column) {
            const Ref<Item> item = board.GetNode(row, column)->item;
            if (item && !IsHeldByRainbow(board, item)) item->UpdateDrop();
        }
    }
}

}  // namespace

void Board::OnEnterIdle() {
    state = GameState::WaitUserSwap;
    swapLock = false;
    // Asks for a search at once, so lines already on the board are dealt with before any swap.
    SetNeedFindMatches(true);
}

void Board::OnEnterWin() {
    state = GameState::GameWin;
    ShowPanelWin();
}

void Board::OnUpdateIdle() {
    if (abandoned) return;
    TestCode();
    // Runs ahead of the early return below, so the big cross can run out even while another effect
    // holds up the rest of the frame.
    RunFrameTimers();
    if (inNoMatchRegenerateProcessing || inTwoRainbowDestroyCoroutine || inCakeDestroyCoroutine) return;

    InputProcess();
    MovePieces();

    MonsterProcess();
    RoadProcess();
    ChocolateProcess();
    // Relies on the order of `GameState`: it admits waiting, shuffling and bonus time, and shuts
    // out the failed and the won game.
    if (state <= GameState::BonusTime && timerCollectCollectable > intervalCollectCollectable) {
        CollectCollectable();
        timerCollectCollectable = 0;
    }

    // Judged after the pieces have moved, so the result rests on this frame's board.
    MissionCompleteFailedProcess();
    HintProcess();
    NoMatchRegenerateProcess();
}

void Board::OnUpdateFail() {
    if (abandoned) return;
    TestCode();
    RunFrameTimers();
    // Pieces still fall and clear after a failure, but input, hints and the check of the result
    // are left out.
    if (!inTwoRainbowDestroyCoroutine && !inCakeDestroyCoroutine) MovePieces();
}

void Board::RunFrameTimers() {
    timerCollectCollectable += Time::Delta();
    // A cross whose timer is already zero is not ended here; `LateUpdate` releases it if it is
    // held too long.
    if (inBigCross && inBigCrossTimer > 0) {
        inBigCrossTimer -= Time::Delta();
        if (inBigCrossTimer <= 0) inBigCross = false;
    }
}

void Board::MovePieces() {
    UpdateItemsPosition(*this);
    DestroyFindedMatchesProcess();
    GenerateNewItem();
    Fill();
}

void Board::MissionCompleteFailedProcess() {
    if (state == GameState::WaitUserSwap && IsCalm()) MissionResultCheck();
}

// At rest means no match pending, nothing falling or being destroyed, and no cell still to be
// filled. Deciding earlier could miss what a running cascade adds.
bool Board::IsCalm() const {
    return matchedItmes.empty() && !IsBusying() && !HasItemDropping() &&
           !HasNodeLastDestroyingTimerGreaterThanZero() && !CanGenerateNewItem() && !HasItemCanFill();
}

void Board::TimeModeTimer() {
    if (stopTimer || state == GameState::GameFailed || GameFlowController::IsGameFail()) return;
    // Stops at zero, yet the test below runs on each later tick. Time that ran out during
    // `Readying` therefore fails the level on the first tick after play begins.
    if (timeLeft > 0) SetTimeLeft(timeLeft - 1);

    // With its targets done the level is only waiting for the board to come to rest. Failing it before it
    // has begun would be undone by its beginning.
    const bool begun = GameFlowController::CurrentFlowState() != FlowState::Readying;
    if (timeLeft == 0 && begun && !IsTargetsComplete()) {
        // Ends the clock's work, so the dialog is shown only once by it.
        stopTimer = true;
        state = GameState::GameFailed;
        outofmoveUI->ShowNoMoreTime();
    }
    topUI->UpdateTime(timeLeft);
}

}  // namespace Korvane::Vardelle

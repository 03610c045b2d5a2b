/*
 * Ends bonus time at a tap: the board skips what is left before the flow moves to Win, and a tap
 * outside bonus time does nothing.
 */
#include "ui_level/dialogs/ui_panel_bonus_time_continue.h"

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"

namespace Korvane::Vardelle {

void UIPanelBonusTimeContinue::FindComponents() {
    DelegateButton("Button", &UIPanelBonusTimeContinue::OnButtonContinueClick);
}

void UIPanelBonusTimeContinue::OnButtonContinueClick() {
    if (!GameFlowController::IsBonusTime()) return;
    GetBoard()->SkipBonusTime();
    GameFlowController::FlowTransition(FlowState::Win);
}

}  // namespace Korvane::Vardelle

/*
 * Keeps the flow state of a level and turns it into calls on the board: an enter step at each
 * change and an update step in each frame. The controller registers itself on creation, and the
 * static functions reach it through that reference. `Readying` is entered on start, and the board
 * itself later asks for `Idle`.
 */
#include "board/core/flow/game_flow_controller.h"

#include "board/board.h"
#include "engine/core/per_game.h"
#include "shell/device/profiler_manager.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"

namespace Korvane::Vardelle {
namespace {

Ref<GameFlowController>& Main() {
    return PerGame<Ref<GameFlowController>>();
}

}  // namespace

void GameFlowController::OnCreate() {
    Main() = this;
    board = Board::Instance();
    ProfilerMgr::StartSampleAverageFPS();
    ProfilerMgr::SetDynamicParametersEnable(true);
}

void GameFlowController::OnStart() {
    FlowTransition(FlowState::Readying);
}

FlowState GameFlowController::CurrentFlowState() {
    return Main() ? Main()->currentFlowState : FlowState::None;
}

void GameFlowController::FlowTransition(FlowState state) {
    // Without a controller the state reads as `None`, so asking for `None` ends here; any other
    // state needs the controller to exist.
    if (state == CurrentFlowState()) return;
    GameFlowController& main = *Main();
    if (main.currentFlowState == FlowState::BonusTime) main.board->OnExitBonusTime();
    // Set before the broadcast, so listeners already read the new state, though the board has not
    // yet entered it.
    main.currentFlowState = state;
    Messenger::Broadcast(MessageEvents::Flow::FlowTransition, state);
    main.Enter(state);
}

void GameFlowController::Enter(FlowState state) {
    switch (state) {
        case FlowState::Readying:
            InitScript::SetPlayedLevel(true);
            board->OnEnterReadying();
            break;
        case FlowState::Idle: board->OnEnterIdle(); break;
        case FlowState::BonusTime: board->OnEnterBonusTime(); break;
        case FlowState::Win: board->OnEnterWin(); break;
        case FlowState::None:
        case FlowState::Busying:
        case FlowState::Fail: break;
    }
}

void GameFlowController::Update() {
    switch (currentFlowState) {
        case FlowState::None:
        // The board's frame step rests until the start delay has passed.
        case FlowState::Readying: break;
        case FlowState::Idle:
        case FlowState::Busying:
        case FlowState::BonusTime:
        case FlowState::Win: board->OnUpdateIdle(); break;
        case FlowState::Fail: board->OnUpdateFail(); break;
    }
}

}  // namespace Korvane::Vardelle

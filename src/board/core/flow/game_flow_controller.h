#pragma once

#include "board/core/flow/game_state.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;

/// Owns the level's flow state and runs the board's frame for it. The level scene holds one, created
/// ahead of the board. The static operations work through it; outside a level the state is `None`.
class GameFlowController final : public Component {
public:
    /// The only way to change the state: runs the old state's exit step, broadcasts "flow_transition" and
    /// runs the new state's enter step. Asking for the present state does nothing.
    static void FlowTransition(FlowState state);

    static FlowState CurrentFlowState();
    static bool IsBonusTime() { return CurrentFlowState() == FlowState::BonusTime; }
    static bool IsGameWin() { return CurrentFlowState() == FlowState::Win; }
    static bool IsGameFail() { return CurrentFlowState() == FlowState::Fail; }
    static bool IsGameEnd() { return IsBonusTime() || IsGameWin() || IsGameFail(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void Enter(FlowState state);

    Ref<Board> board;
    FlowState currentFlowState = FlowState::None;
};

}  // namespace Korvane::Vardelle

#pragma once

namespace Korvane::Vardelle {

/// The course of a level, held by `GameFlowController`.
enum class FlowState {
    None,
    /// The board is being built and the level is about to start.
    Readying,
    Idle,
    /// Runs like `Idle`; nothing enters it.
    Busying,
    BonusTime,
    Win,
    /// The out-of-moves offer and the fail panel run in this state.
    Fail,
};

/// The board's own, finer state.
enum class GameState {
    /// The board takes moves, and the level can be decided.
    WaitUserSwap,
    /// The board is being shuffled.
    NoMatchesRegenerate,
    BonusTime,
    GameFailed,
    GameWin,
};

}  // namespace Korvane::Vardelle

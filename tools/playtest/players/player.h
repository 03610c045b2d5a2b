#pragma once

#include <cstdint>
#include <memory>

namespace Korvane::Vardelle {
class LevelPlay;
}

namespace Korvane::Vardelle::Playtest {

enum class PlayerKind {
    /// Waits for the board to rest, then makes the move that does most for the open targets. No boosters.
    Greedy,
    /// Makes any move, booster or stray press on the board, also while pieces move.
    Random,
};

/// Plays one level through the pointer. It draws on a generator of its own, never on the game's.
class Player {
public:
    virtual ~Player() = default;

    /// Called each frame while the level is open. It may run frames of its own to make a gesture.
    /// `atRest` says that the board has come to rest and was found sound.
    virtual void Act(LevelPlay& game, bool atRest) = 0;
};

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed);

}  // namespace Korvane::Vardelle::Playtest

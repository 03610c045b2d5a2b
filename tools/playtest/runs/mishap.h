#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/play.h"

namespace Korvane::Vardelle::Playtest {

/// What cut a run through the game's screens short.
struct Mishap {
    /// `Stuck` or `Fault`.
    Outcome outcome = Outcome::Fault;
    std::string problem;
};

/// Calls `run`, and gives the mishap that ended it, if one did. With `picture` the screen is then saved
/// to that file.
std::optional<Mishap> CatchMishap(LevelPlay& game, const std::string& picture,
                                  const std::function<void()>& run);

/// `PlayToEnd` for use inside such a run: a level that is stuck or at fault ends the run.
PlayResult PlayOut(LevelPlay& game, PlayerKind player, std::uint64_t seed);

}  // namespace Korvane::Vardelle::Playtest

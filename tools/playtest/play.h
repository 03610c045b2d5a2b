#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/loader/read_level.h"
#include "playtest/players/player.h"

namespace Korvane::Vardelle::Playtest {

enum class Outcome {
    Won,
    Lost,
    /// For 60 s the board neither took a move nor ended the level, or it came to rest unsound.
    Stuck,
    Fault,
    /// The level's text has a format error.
    Rejected,
};

struct PlayRequest {
    /// What the report calls the level.
    std::string name;
    int level = 1;
    /// In place of the level's own text.
    std::optional<LevelText> text;
    std::uint64_t seed = 1;
    PlayerKind player = PlayerKind::Greedy;
    /// When set, pictures of the opening board and of the end go here.
    std::string shotsDir;
    /// Ends a won play as soon as bonus time begins, which saves time and leaves the bonus out of the score.
    bool skipsBonusTime = false;
};

struct PlayResult {
    Outcome outcome = Outcome::Lost;
    int moves = 0;
    int score = 0;
    int stars = 0;
    std::int64_t frames = 0;
    /// The game time until the level was decided.
    double seconds = 0;
    /// Why it is stuck, at fault or rejected.
    std::string problem;
};

/// Plays the level that `game` has entered until it is won, lost or stuck. Nobody buys more moves.
PlayResult PlayToEnd(LevelPlay& game, Player& player, bool skipsBonusTime = false);

/// Plays one level in a game of its own, as a player who has passed it before. The same request always
/// gives the same result.
PlayResult Play(const PlayRequest& request);

}  // namespace Korvane::Vardelle::Playtest

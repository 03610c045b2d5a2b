#pragma once

#include "playtest/players/moves.h"

namespace Korvane::Vardelle::Playtest {

/// How much a move does at once for the level's open targets. It looks no further ahead than a casual
/// player: no cascade, no next move.
float WorthOf(const Board& board, const Move& move);

}  // namespace Korvane::Vardelle::Playtest

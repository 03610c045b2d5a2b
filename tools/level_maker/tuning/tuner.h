#pragma once

#include "level_maker/tuning/tuning_table.h"

namespace Korvane::Vardelle::LevelMaker {

/// The share of its plays that the greedy player should win: it falls in waves as the levels go on.
double WantedWinRate(const PlannedLevel& level);

/// Finds the grade, the limit and the three-star score for a level by letting the greedy player play it with
/// `seeds` seeds, starting the search at `grade`. A play that is stuck or at fault counts as lost, and is
/// reported on stderr.
TunedLevel Tune(const PlannedLevel& level, int grade, int seeds);

/// Plays the level as it is tuned, with seeds that `Tune` has not seen.
TunedLevel Measure(const PlannedLevel& level, const Tuning& tuning, int seeds);

}  // namespace Korvane::Vardelle::LevelMaker

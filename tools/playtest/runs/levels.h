#pragma once

#include <string>
#include <vector>

#include "playtest/players/player.h"

namespace Korvane::Vardelle::Playtest {

/// Numbers from `first` to `last`; none by default.
struct NumberRange {
    int first = 1;
    int last = 0;
};

struct LevelsRun {
    NumberRange levels;
    std::vector<std::string> files;
    NumberRange randomBoards;
    int seeds = 1;
    /// Stops at a level's first win, and counts it a failure when none of the seeds brings one.
    bool untilWon = false;
    PlayerKind player = PlayerKind::Greedy;
    std::string shotsDir;
    /// 0: all cores.
    unsigned threads = 0;
};

/// Plays each level with each seed and prints the report. Gives the program's exit status.
int RunLevels(const LevelsRun& run);

}  // namespace Korvane::Vardelle::Playtest

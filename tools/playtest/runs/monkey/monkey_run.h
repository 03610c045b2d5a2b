#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Vardelle::Playtest {

struct MonkeyRun {
    /// For each seed.
    std::int64_t frames = 0;
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    /// When set, a picture of each mishap goes here.
    std::string shotsDir;
    /// 0: all cores.
    unsigned threads = 0;
};

/// Lets a monkey loose for each seed and prints the report. Gives the program's exit status.
int RunMonkeys(const MonkeyRun& run);

}  // namespace Korvane::Vardelle::Playtest

#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Vardelle::Playtest {

struct JourneyRun {
    int lastLevel = 0;
    std::uint64_t seed = 1;
    /// When set, a picture of a mishap goes here.
    std::string shotsDir;
};

/// Takes a new player through the real screens until the last level is won, and prints the report. Gives
/// the program's exit status.
int RunJourney(const JourneyRun& run);

}  // namespace Korvane::Vardelle::Playtest

#pragma once

#include <string>

#include "shell/prelude.h"

namespace Korvane::Vardelle::Playtest {

struct TourRun {
    std::string dir;
    Vec2i size{480, 800};
    /// Only the stops whose names begin so.
    std::string prefix;
};

/// Saves pictures of every screen, panel, piece and effect, each stop in a game of its own. Returns the exit
/// code: 1 when a stop could not be reached or had a fault, or when no stop has the prefix.
int RunTour(const TourRun& run);

}  // namespace Korvane::Vardelle::Playtest

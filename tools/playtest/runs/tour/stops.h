#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/runs/tour/visit.h"

namespace Korvane::Vardelle::Playtest {

struct Stop {
    /// The names of its pictures begin with this.
    std::string name;
    std::function<void(Visit&)> tour;
    StartAt start = StartAt::Services;
};

/// The start-up, the home page and all that it leads to.
std::vector<Stop> MapStops();
/// The bars, dialogs and tutorials of a level.
std::vector<Stop> LevelStops();
/// Pieces and obstacles, standing and in action.
std::vector<Stop> BoardStops();

}  // namespace Korvane::Vardelle::Playtest

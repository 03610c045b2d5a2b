#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_maker/making/drawing.h"

namespace Korvane::Vardelle::LevelMaker {

/// One word of a level's line: "name", then optionally a number, "=value" and "@places".
struct Word {
    std::string name;
    std::optional<int> number;
    std::string value;
    std::string places;
};

struct PlannedLevel {
    int number = 0;
    Drawing drawing;
    /// It has a drawing of its own. The tuner sets the limit of such a level and changes nothing else.
    bool drawn = false;
    /// What is laid on the board, in order, and the level's settings.
    std::vector<Word> contents;
    std::vector<Word> targets;

    /// The first of the contents with that name, or null.
    const Word* Find(std::string_view name) const;
    bool IsTimed() const { return Find("timed") != nullptr; }
};

/// The levels by their numbers.
using Plan = std::map<int, PlannedLevel>;

/// Reads the plan's files in `folder`. Throws with the file and line of a fault.
Plan ReadPlan(const std::string& folder);

}  // namespace Korvane::Vardelle::LevelMaker

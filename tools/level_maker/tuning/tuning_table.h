#pragma once

#include <map>
#include <string>

#include "level_maker/making/make_level.h"

namespace Korvane::Vardelle::LevelMaker {

struct TunedLevel {
    Tuning tuning;
    /// How the greedy player fared with that tuning.
    int wins = 0;
    int plays = 0;
};

/// By level number.
using TuningTable = std::map<int, TunedLevel>;

/// Empty when there is no such file. Throws when a row is malformed.
TuningTable ReadTuningTable(const std::string& path);
void WriteTuningTable(const std::string& path, const TuningTable& table);

}  // namespace Korvane::Vardelle::LevelMaker

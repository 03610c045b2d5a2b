#pragma once

#include <string>

#include "level_maker/tuning/tuning_table.h"

namespace Korvane::Vardelle::LevelMaker {

/// An SVG picture of the measured win rate by level, beside the wanted one.
std::string PlotWinRates(const Plan& plan, const TuningTable& table);

}  // namespace Korvane::Vardelle::LevelMaker

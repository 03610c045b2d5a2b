#pragma once

#include "level/loader/read_level.h"
#include "level_maker/making/plan.h"

namespace Korvane::Vardelle::LevelMaker {

inline constexpr int kEasiestGrade = -6;
inline constexpr int kHardestGrade = 7;
/// About how much longer a level takes for each grade.
inline constexpr double kGradeStep = 1.2;

/// What the plan leaves to the tuner.
struct Tuning {
    /// 0 is the level as planned. Other grades ask for more or less, lay more or fewer layers and, at either
    /// end, change the number of colours.
    int grade = 0;
    /// Moves, or seconds in a timed level.
    int limit = 25;
    int threeStars = 15000;
};

/// The texts of a planned level. Whatever is left to chance is seeded with the level's number. Throws,
/// naming the level, when the plan asks for something that cannot be laid out.
LevelText MakeLevel(const PlannedLevel& plan, const Tuning& tuning);

}  // namespace Korvane::Vardelle::LevelMaker

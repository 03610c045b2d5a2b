#pragma once

#include <cstdint>

#include "level/loader/read_level.h"

namespace Korvane::Vardelle::Playtest {

/// A level of 5x5 to 9x9 that throws a few mechanics together without care for sense or fairness, to find
/// the ways in which they can jam. It is always valid, and always leaves room to move.
LevelText RandomBoard(std::uint64_t seed);

}  // namespace Korvane::Vardelle::Playtest

#pragma once

#include <chrono>

namespace engine {

/// A date and time as the player's own clock shows it.
using LocalTime = std::chrono::local_seconds;

/// The wall clock. It can jump either way: players travel, and some set it forward.
LocalTime LocalNow();

}  // namespace engine

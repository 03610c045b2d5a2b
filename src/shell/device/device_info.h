#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// How much visual effort the device is asked for.
enum class DevicePerformanceLevel { Low, Medium, High };

/// Each run starts at `High`.
namespace DeviceInfo {

DevicePerformanceLevel GetPerformanceLevel();

/// Broadcasts "DevicePerformanceLevelChange", also when the level stays the same.
void SetPerformanceLevel(DevicePerformanceLevel level);

}  // namespace DeviceInfo
}  // namespace Korvane::Vardelle

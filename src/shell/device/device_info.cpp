/*
 * Holds the performance level in per-game state and announces each setting of it through the
 * Messenger.
 */
#include "shell/device/device_info.h"

#include "engine/core/per_game.h"
#include "shell/events/messenger.h"

namespace Korvane::Vardelle::DeviceInfo {
namespace {

struct Device {
    DevicePerformanceLevel performanceLevel = DevicePerformanceLevel::High;
};

}  // namespace

DevicePerformanceLevel GetPerformanceLevel() {
    return PerGame<Device>().performanceLevel;
}

void SetPerformanceLevel(DevicePerformanceLevel level) {
    // The level is stored before the broadcast, so a listener that calls GetPerformanceLevel
    // already gets the new one.
    PerGame<Device>().performanceLevel = level;
    Messenger::Broadcast(MessageEvents::Parameters::DevicePerformanceLevelChange, level);
}

}  // namespace Korvane::Vardelle::DeviceInfo

/*
 * Reads elapsed time from the steady clock, which ignores changes to the system time, and local
 * time from the system clock.
 */
#include "engine/platform/clock.h"

#include <ctime>

namespace engine {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

LocalTime SystemClock::Now() const {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    // Two hours east of UTC, 12:00 becomes 14:00.
    return LocalTime{std::chrono::seconds{utc + local.tm_gmtoff}};
}

}  // namespace engine

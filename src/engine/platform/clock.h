#pragma once

#include "engine/core/wall_clock.h"

namespace engine {

/// The outside world's time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the start; never runs backwards.
    virtual double RealSeconds() const = 0;
    virtual LocalTime Now() const = 0;
};

/// The machine's clocks.
class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    LocalTime Now() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace engine

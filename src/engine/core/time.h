#pragma once

#include <cstdint>

namespace engine {

/// Game time as the frame loop keeps it. Game code reads it through `Time`.
struct GameClock {
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;

    /// Begins a frame after `realSeconds` have passed.
    void Advance(double realSeconds);

    /// Whether game time has come to `moment`, forgiving the rounding of summed steps.
    bool Reached(double moment) const { return now >= moment - 1e-6; }
};

/// Game time is scaled, its step is capped, and it stands still while the app is in the background.
/// The wall clock is in wall_clock.h.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestStep = 0.1f;

/// Seconds of game time since the start.
double Now();

/// The game time that this frame covers.
float Delta();
float UnscaledDelta();

float Scale();
void SetScale(float scale);

/// The number of frames begun so far.
std::int64_t Frame();

/// Seconds of real time since the start, read at this very moment.
double Real();

}  // namespace Time
}  // namespace engine

/*
 * Advances the running game's clock and answers from it, while real and local time come straight
 * from the platform's clock.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"

namespace engine {

void GameClock::Advance(double realSeconds) {
    // A frame of 0.5 seconds counts as 0.1, which at scale 2 moves game time by 0.2.
    unscaledDelta = std::clamp(static_cast<float>(realSeconds), 0.0f, Time::kLongestStep);
    delta = unscaledDelta * scale;
    now += delta;
    ++frame;
}

double Time::Now() {
    return PerGame<GameClock>().now;
}

float Time::Delta() {
    return PerGame<GameClock>().delta;
}

float Time::UnscaledDelta() {
    return PerGame<GameClock>().unscaledDelta;
}

float Time::Scale() {
    return PerGame<GameClock>().scale;
}

void Time::SetScale(float scale) {
    // Game time can stop but not run backwards; the current delta stays until the next Advance.
    PerGame<GameClock>().scale = std::max(scale, 0.0f);
}

std::int64_t Time::Frame() {
    return PerGame<GameClock>().frame;
}

double Time::Real() {
    return CurrentPlatform().clock->RealSeconds();
}

LocalTime LocalNow() {
    return CurrentPlatform().clock->Now();
}

}  // namespace engine

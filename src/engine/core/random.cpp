/*
 * Each game keeps two generators in its own storage, and a draw from one leaves the other where it
 * was.
 */
#include "engine/core/random.h"

#include "engine/core/per_game.h"

namespace engine {
namespace {

struct Generators {
    Random play;
    Random look;
};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams, which seeds 1, 2, 3 ... of a playtest need.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first because the span may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

float Random::Value() {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by the largest such number lets the result reach
    // 1 itself.
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Random& PlayRandom() {
    return PerGame<Generators>().play;
}

Random& LookRandom() {
    return PerGame<Generators>().look;
}

void SeedRandom(std::uint64_t seed) {
    PerGame<Generators>() = {Random{seed}, Random{~seed}};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// A whole number from `low` up to, but without, `high`; `low` when the range is empty.
    int Range(int low, int high);

    /// A number from `low` to `high`.
    float Range(float low, float high);

    /// A number from 0 to 1.
    float Value();

    /// One element of a list. Throws when it is empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The running game's generator for everything that can change the outcome of play.
Random& PlayRandom();

/// The running game's generator for what only looks or sounds different, so an effect never changes a
/// cascade.
Random& LookRandom();

/// Restarts both generators.
void SeedRandom(std::uint64_t seed);

}  // namespace engine

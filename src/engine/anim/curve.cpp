/*
 * Finds the value between two timed keys, and builds key lists for smooth and wave-shaped curves.
 * Lookup relies on the order that the constructor checks.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

template <class T>
Keyframes<T>::Keyframes(std::vector<Keyframe<T>> list) : keys(std::move(list)) {
    if (!std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
        throw std::invalid_argument("keys are out of order");
    }
}

template <class T>
T Keyframes<T>::Evaluate(float time, T otherwise) const {
    if (keys.empty()) return otherwise;
    // Finds the first key strictly later than `time`, so the division below is never by zero. Keys
    // that share a time make a jump, and the last of them wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// The bodies live here, so another value type needs its own line to link.
template class Keyframes<float>;
template class Keyframes<Color>;

Curve Smooth(std::vector<Keyframe<float>> keys) {
    for (Keyframe<float>& key : keys) {
        // A key that names `Linear` outright looks like one that names nothing, and is changed
        // too.
        if (key.ease == Ease::Linear) key.ease = Ease::InOutSine;
    }
    return Curve{std::move(keys)};
}

Curve Wave(const WaveShape& shape) {
    constexpr int kKeysPerCycle = 32;
    const int steps = kKeysPerCycle * std::max(shape.cycles, 1);
    std::vector<Keyframe<float>> keys;
    for (int step = 0; step <= steps; ++step) {
        // The remainder gives the last key exactly the first key's value: step 32 counts as step
        // 0.
        const float turns = shape.phase + static_cast<float>(step % kKeysPerCycle) / kKeysPerCycle;
        keys.push_back({shape.length * static_cast<float>(step) / static_cast<float>(steps),
                        shape.center + shape.amplitude * std::sin(2 * std::numbers::pi_v<float> * turns)});
    }
    return Curve{std::move(keys)};
}

}  // namespace engine

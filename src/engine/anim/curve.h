#pragma once

#include <initializer_list>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

/// A value over time, given by keys in order of time: `{{0, 1}, {0.2f, 1.3f, Ease::OutQuad}, {0.5f, 1}}`.
/// It holds its first value before the first key and its last after the last.
template <class T>
class Keyframes {
public:
    Keyframes() = default;
    Keyframes(std::initializer_list<Keyframe<T>> list) : Keyframes(std::vector<Keyframe<T>>(list)) {}
    /// Throws when the keys are out of order.
    explicit Keyframes(std::vector<Keyframe<T>> list);

    bool Empty() const { return keys.empty(); }
    /// The time of the last key.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    /// The value at `time`, or `otherwise` when there are no keys.
    T Evaluate(float time, T otherwise = T{}) const;

private:
    std::vector<Keyframe<T>> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

extern template class Keyframes<float>;
extern template class Keyframes<Color>;

/// The keys with `Ease::InOutSine` for each that names no ease of its own.
Curve Smooth(std::vector<Keyframe<float>> keys);

/// A sine wave that loops without a seam.
struct WaveShape {
    float center = 0;
    float amplitude = 1;
    /// The seconds that all the cycles take together.
    float length = 1;
    int cycles = 1;
    /// The part of a cycle that has already passed at time 0.
    float phase = 0;
};

/// `Wave({.center = 1, .amplitude = 0.05f, .length = 2})`
Curve Wave(const WaveShape& shape);

}  // namespace engine

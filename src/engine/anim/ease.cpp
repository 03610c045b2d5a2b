#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
/// Each half of an in-out ease covers half the way, so it needs more to overshoot as far.
constexpr float kHalfOvershoot = kOvershoot * 1.525f;

// Each family is given by its "In" form.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three rebounds, each a parabola a quarter as high and half as long as the one before.
float OutBounce(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float fromApex = t * kLengthInFalls;
    float halfWidth = 1;
    while (fromApex > halfWidth) {
        fromApex -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + fromApex * fromApex;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Power<2>(t);
        case Ease::OutQuad: return Out(Power<2>, t);
        case Ease::InCubic: return Power<3>(t);
        case Ease::OutCubic: return Out(Power<3>, t);
        case Ease::OutQuint: return Out(Power<5>, t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t, kOvershoot);
        case Ease::OutBack: return 1 - Back(1 - t, kOvershoot);
        case Ease::InOutBack: return InOut([](float half) { return Back(half, kHalfOvershoot); }, t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutFlash: return InOut(Power<4>, t);
    }
    // clang-format on
    return t;
}

}  // namespace engine

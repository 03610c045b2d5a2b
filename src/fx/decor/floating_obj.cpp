/*
 * Moves an object round an ellipse by advancing one angle in each fixed step, measured from the
 * position stored at creation.
 */
#include "fx/decor/floating_obj.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void FloatingObj::OnCreate() {
    // FixedUpdate divides by this, so a value near zero must not remain.
    if (std::abs(frequency) < 1e-6f) frequency = 1;
    originPosition = Object().LocalPosition();
    // Objects created together would otherwise circle in step.
    tick = LookRandom().Range(0.0f, kFullTurn);
    animate = playAwake;
}

void FloatingObj::Play() {
    Object().SetLocalPosition(originPosition);
    animate = true;
}

void FloatingObj::Stop() {
    Object().SetLocalPosition(originPosition);
    animate = false;
}

void FloatingObj::FixedUpdate() {
    if (!animate) return;
    // The wrap keeps the angle small and so precise; a negative frequency circles the other way.
    tick = std::fmod(tick + Time::kFixedStep * kFullTurn / frequency, kFullTurn);
    Object().SetLocalPosition(originPosition + offset * Vec3{std::cos(tick), std::sin(tick), 0});
}

}  // namespace Korvane::Vardelle

/*
 * Blends, steps and smooths vectors and colours, and converts between angles in degrees and
 * quaternions. Nothing is kept between calls.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would magnify rounding noise or give NaN.
    return length > kShortestDirection ? vector / length : Vector{};
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    // With a negative step the first test fails even at distance 0, and the second then prevents a
    // division by zero.
    if (distance <= maxStep || distance == 0) return target;
    return Lerp(from, target, maxStep / distance);
}

float SmoothDamp(float from, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the stiffness finite when smoothTime is zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + push) * decay;
    // Opposite signs mean that the step crossed the target, so it lands there and stops. From 1 to
    // 0 with velocity -30, smoothTime 1 and deltaTime 0.1, push is -2.8 and the next offset about
    // -1.47, so 0 is returned.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + nextOffset;
}

Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1});
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first, so the order of the factors matters.
    return glm::angleAxis(glm::radians(degrees.y), Vec3{0, 1, 0}) *
           glm::angleAxis(glm::radians(degrees.x), Vec3{1, 0, 0}) * RotationZ(degrees.z);
}

float AngleZ(Quat rotation) {
    const Vec3 right = rotation * Vec3{1, 0, 0};
    return glm::degrees(std::atan2(right.y, right.x));
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Vectors start at zero and quaternions at the identity. X runs right, Y up, Z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// The colour written 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a fraction `t` of the way from `from` to `to`. `t` is not clamped, so eases may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);

/// The vector scaled to length 1. A zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// One step of at most `maxStep` towards `target`; the last step lands on it exactly.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

/// One step of critically damped motion that never overshoots. `velocity` is the caller's to keep.
float SmoothDamp(float from, float target, float& velocity, float smoothTime, float deltaTime);

/// A turn in the screen's plane, anticlockwise, in degrees.
Quat RotationZ(float degrees);

/// A turn about Z, then X, then Y, in degrees.
Quat Euler(Vec3 degrees);

/// The turn in the screen's plane that `rotation` gives the X axis, from -180 to 180 degrees.
float AngleZ(Quat rotation);

}  // namespace engine

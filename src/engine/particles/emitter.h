#pragma once

#include <string>
#include <vector>

#include "engine/anim/curve.h"

namespace engine {

/// A number that is drawn anew for each particle: `{0.4f, 0.7f}`, or just `0.5f`.
struct Spread {
    constexpr Spread(float value = 0) : low(value), high(value) {}
    constexpr Spread(float low, float high) : low(low), high(high) {}

    float low, high;
};

enum class ParticleSpace {
    /// Particles move with their object.
    Local,
    /// Particles stay where they were born, as a trail does.
    World,
};

/// What a particle system sends out. Lengths are in its object's own units, so scaling the object scales
/// the effect; angles are degrees anticlockwise from the right; times are seconds.
///
///     {.sprite = "Textures/fx/spark", .additive = true, .burst = 12, .life = {0.3f, 0.5f}, .speed = {2, 4},
///      .drag = 3, .size = 0.3f, .sizeOverLife = {{0, 1}, {1, 0}}}
struct Emitter {
    /// The sprite's path.
    std::string sprite;
    bool additive = false;
    ParticleSpace space = ParticleSpace::Local;

    // When particles are born

    /// From playing to the first particle.
    float delay = 0;
    /// How many come at once, at the start of each round.
    int burst = 0;
    /// How many come each second, through the round.
    float rate = 0;
    /// The length of a round.
    float duration = 1;
    bool loop = false;
    /// For a loop: it starts as if it had been running for long.
    bool prewarm = false;

    // Where they are born

    Vec2 offset;
    /// The width and height of a rectangle around `offset`.
    Vec2 box;
    /// How far along its direction a particle starts: one value makes a ring, `{0, r}` a disc.
    Spread radius;
    Spread direction{0, 360};
    /// A burst's directions are spaced evenly instead of drawn.
    bool even = false;

    // How they move

    Spread life = 1;
    /// Along its direction; below zero it flies inwards.
    Spread speed;
    /// An acceleration.
    Vec2 gravity;
    /// How quickly speed is lost: a particle coasts `speed / drag` in all.
    float drag = 0;
    /// How far it drifts from side to side, as a bubble does, and how many times a second.
    Spread sway;
    float swayRate = 0.5f;

    // How they look

    /// The width. The height keeps the sprite's proportions, times `aspect`.
    Spread size = 1;
    float aspect = 1;
    Spread angle;
    /// Degrees a second.
    Spread spin;
    /// The sprite's right side points where it is flying; `angle` and `spin` come on top.
    bool alignToMotion = false;
    /// Aligns it too, and widens it by the distance that it flies in this many seconds.
    float stretch = 0;
    /// Each particle takes one of these; none means white.
    std::vector<Color> colors;

    // Factors over a particle's life, from time 0 to time 1

    Curve sizeOverLife;
    /// Multiply `sizeOverLife`.
    Curve widthOverLife, heightOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;
};

}  // namespace engine

/*
 * Works out particles from formulas instead of stepping them. A look first bears what fell due
 * since the last one, then drops the particles whose life is over, and last turns each survivor's
 * birth values and age into a transform and a colour. The birth counters, the random generator and
 * the last look's time and position carry over between looks, so times must be passed in rising
 * order.
 */
#include "engine/particles/particle_cloud.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/anim/plane.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

struct Motion {
    Vec2 travelled, velocity;
};

/// The exact solution for constant gravity and drag in proportion to speed.
Motion MotionAfter(float age, Vec2 velocity, Vec2 gravity, float drag) {
    // Below this the drag formula would divide by nearly zero, so the motion is taken as free of
    // drag.
    constexpr float kLeastDrag = 1e-2f;
    if (drag < kLeastDrag) return {velocity * age + gravity * (age * age / 2), velocity + gravity * age};
    // The velocity at which drag cancels gravity; the rest of the starting velocity decays towards
    // it. With speed 4, drag 2, no gravity and age 1, about 0.135 of the speed is kept and 1.73 of
    // the possible 2 units are travelled.
    const Vec2 terminal = gravity / drag;
    const float kept = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - kept) / drag),
            terminal + (velocity - terminal) * kept};
}

/// Calls `bear` with the time of each birth in a row that begins at `first` and has them `interval` apart,
/// from number `done` up to the time `until`. Those before `since` are counted but passed over.
template <class Bear>
void ForEachDue(std::int64_t& done, double first, double interval, double since, double until, Bear bear) {
    // Jumps straight to the first birth that is not before `since`: with `first` 0, `interval` 0.5
    // and `since` 1.2 that is number 3, at 1.5. The maximum keeps the count from going back, which
    // would bear particles twice.
    done = std::max(done, static_cast<std::int64_t>(std::ceil((since - first) / interval)));
    // Each time is computed from the count, not summed up, so rounding errors do not pile up in a
    // long loop.
    for (; first + static_cast<double>(done) * interval <= until; ++done) {
        bear(first + static_cast<double>(done) * interval);
    }
}

}  // namespace

// Prewarming moves the first birth back by the longest life: with lives up to 2 and no delay,
// births begin at -2 and the first look finds a full cloud. A loop has no last birth until it is
// stopped.
ParticleCloud::ParticleCloud(const Emitter& emitter, std::uint64_t seed)
    : emitter(&emitter),
      random(seed),
      firstBirth(emitter.delay - (emitter.loop && emitter.prewarm ? emitter.life.high : 0)),
      lastBirth(emitter.loop ? std::numeric_limits<double>::infinity()
                             : firstBirth + (emitter.rate > 0 ? emitter.duration : 0)) {}

void ParticleCloud::StopAt(double time) {
    // The minimum lets a stop only shorten a run, never prolong it.
    lastBirth = std::min(lastBirth, time);
    stopped = true;
}

std::vector<ParticleLook> ParticleCloud::Look(double time, const Mat4& toWorld) {
    BearUpTo(time, toWorld);
    // This must follow the births, since a particle made up for after a gap may have drawn a short
    // life and be over already.
    std::erase_if(particles,
                  [time](const Particle& particle) { return time - particle.birth >= particle.life; });

    std::vector<ParticleLook> looks;
    looks.reserve(particles.size());
    for (const Particle& particle : particles) {
        looks.push_back(LookOf(particle, static_cast<float>(time - particle.birth),
                               emitter->space == ParticleSpace::World ? particle.toWorld : toWorld));
    }
    return looks;
}

void ParticleCloud::BearUpTo(double time, const Mat4& toWorld) {
    const Vec3 position{toWorld[3]};
    const auto add = [&](double birth, std::optional<float> directionPart) {
        Particle& particle = particles.emplace_back(Bear(birth, directionPart));
        particle.toWorld = toWorld;
        // Without an earlier look there is no way to spread along, and at an unchanged time the
        // division below would be by zero.
        if (!lastLookPosition || time <= lastLookTime) return;
        // Spread along the way that the emitter came, or a quick trail would be a row of clumps.
        const auto part = static_cast<float>((birth - lastLookTime) / (time - lastLookTime));
        // With looks at 1.0 and 1.1, a birth at 1.05 lands halfway between the two positions. Only
        // the position is blended; rotation and scale are those of this look.
        particle.toWorld[3] = {Lerp(*lastLookPosition, position, Clamp01(part)), 1};
    };

    // Anything born earlier has outlived even the longest life, so a long gap between looks costs
    // no useless births.
    const double since = time - emitter->life.high;
    const double until = std::min(time, lastBirth);
    if (emitter->burst > 0) {
        const bool repeats = emitter->loop && emitter->duration > 0;
        const double round = repeats ? emitter->duration : 1;
        // A burst that does not repeat is capped at `firstBirth`, so only number 0 can fall due;
        // its interval of 1 merely serves as a divisor.
        ForEachDue(burstsDone, firstBirth, round, since, repeats ? until : std::min(until, firstBirth),
                   [&](double at) {
                       for (int index = 0; index < emitter->burst; ++index) {
                           // The middle of each slice: a burst of 4 over 0 to 360 degrees flies at
                           // 45, 135, 225 and 315, and no two meet where the circle closes.
                           const float part =
                               (static_cast<float>(index) + 0.5f) / static_cast<float>(emitter->burst);
                           add(at, emitter->even ? std::optional{part} : std::nullopt);
                       }
                   });
    }
    if (emitter->rate > 0) {
        // Both ends count: at 4 a second, a single round of 1 second bears five particles.
        ForEachDue(streamDone, firstBirth, 1.0 / emitter->rate, since, until,
                   [&](double at) { add(at, {}); });
    }
    // These change only after all births, which are spread from the previous look's values.
    lastLookTime = time;
    lastLookPosition = position;
}

ParticleCloud::Particle ParticleCloud::Bear(double birth, std::optional<float> directionPart) {
    const Emitter& source = *emitter;
    // The argument of `value_or` is evaluated even when a part is given, so even and drawn
    // directions take the same number of draws.
    const float radians = glm::radians(
        Lerp(source.direction.low, source.direction.high, directionPart.value_or(random.Value())));
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    const Vec2 inBox = source.box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // Braces evaluate from left to right, so reordering these fields changes what a given seed
    // produces.
    return {.birth = birth,
            .life = Draw(source.life),
            .start = source.offset + inBox + direction * Draw(source.radius),
            .velocity = direction * Draw(source.speed),
            .sway = Draw(source.sway),
            .swayPhase = Draw({0, kFullTurn}),
            .size = Draw(source.size),
            .angle = Draw(source.angle),
            .spin = Draw(source.spin),
            .color = source.colors.empty() ? kWhite : random.Pick(source.colors)};
}

ParticleLook ParticleCloud::LookOf(const Particle& particle, float age, const Mat4& toWorld) const {
    const Emitter& source = *emitter;
    // Division is sound because `Look` has dropped every particle whose age reached its life, a
    // life of zero included.
    const float lived = age / particle.life;
    const Motion motion = MotionAfter(age, particle.velocity, source.gravity, source.drag);

    Vec2 position = particle.start + motion.travelled;
    // Subtracting the sine at birth makes the sway start from zero, so a particle does not jump
    // aside from its starting point.
    position.x += particle.sway * (std::sin(particle.swayPhase + kFullTurn * source.swayRate * age) -
                                   std::sin(particle.swayPhase));

    Vec2 size{source.widthOverLife.Evaluate(lived, 1),
              source.heightOverLife.Evaluate(lived, 1) * source.aspect};
    size *= particle.size * source.sizeOverLife.Evaluate(lived, 1);
    // Speed 4 and a stretch of 0.1 add 0.4 to the width. The turn below lays that width along the
    // flight.
    size.x += source.stretch * glm::length(motion.velocity);

    float angle = particle.angle + particle.spin * age;
    if (source.alignToMotion || source.stretch > 0) {
        // Uses the velocity at this age, so the sprite turns as gravity bends its path.
        angle += glm::degrees(std::atan2(motion.velocity.y, motion.velocity.x));
    }

    Color color = particle.color * source.colorOverLife.Evaluate(lived);
    color.a *= Clamp01(source.alphaOverLife.Evaluate(lived, 1));
    return {toWorld * PlaneTransform(position, angle, size), color};
}

}  // namespace engine

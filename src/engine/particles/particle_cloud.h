#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/emitter.h"

namespace engine {

/// A particle as it is to be drawn.
struct ParticleLook {
    /// From a unit square around the origin to the world, before the sprite's proportions.
    Mat4 transform;
    Color color;
};

/// The particles of one run of an emitter. Nothing is stepped: a particle's state follows from its birth
/// and its age, and births are made up for when somebody looks. So a cloud that nobody draws costs nothing.
class ParticleCloud {
public:
    /// `emitter` must outlive the cloud.
    ParticleCloud(const Emitter& emitter, std::uint64_t seed);

    /// No particle is born later than `time` seconds into the run.
    void StopAt(double time);
    bool WasStopped() const { return stopped; }
    /// Whether particles may live at `time` or are still to come.
    bool IsAlive(double time) const { return time < lastBirth + emitter->life.high; }

    /// The living particles, oldest first, `time` seconds into the run with the emitter at `toWorld`.
    /// Time never goes back.
    std::vector<ParticleLook> Look(double time, const Mat4& toWorld);

private:
    struct Particle {
        double birth;
        float life;
        Vec2 start, velocity;
        float sway, swayPhase;
        float size, angle, spin;
        Color color;
        /// Where the emitter was at its birth.
        Mat4 toWorld;
    };

    void BearUpTo(double time, const Mat4& toWorld);
    Particle Bear(double birth, std::optional<float> directionPart);
    ParticleLook LookOf(const Particle& particle, float age, const Mat4& toWorld) const;
    float Draw(Spread spread) { return random.Range(spread.low, spread.high); }

    const Emitter* emitter;
    Random random;
    std::vector<Particle> particles;
    double firstBirth;
    double lastBirth;
    bool stopped = false;
    std::int64_t burstsDone = 0;
    std::int64_t streamDone = 0;
    double lastLookTime = 0;
    std::optional<Vec3> lastLookPosition;
};

}  // namespace engine

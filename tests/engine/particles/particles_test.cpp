/*
 * Checks where particles are, how they look and how many live after a given number of frames, at
 * 60 frames a second. Each test adds systems to one effect object, steps the game and reads the
 * particles back. The expected values follow from the emitter's rates, lives and speeds.
 */
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The fourth column of the transform holds the translation; the first, read directly in the tests,
// holds the particle's width axis.
Vec3 PositionOf(const ParticleLook& particle) {
    return Vec3{particle.transform[3]};
}

class Particles : public testing::Test {
protected:
    TestEngine game;
    SceneObject& effect = CreateObject("Effect");
};

TEST_F(Particles, ABurstComesAfterItsDelayFliesAndDies) {
    ParticleSystem& system = AddParticles(effect, {.delay = 0.5f,
                                                   .burst = 2,
                                                   .direction = {-90, 270},
                                                   .even = true,
                                                   .life = 2,
                                                   .speed = 3,
                                                   .gravity = {0, -2},
                                                   .size = 4,
                                                   .sizeOverLife = {{0, 1}, {1, 0}},
                                                   .alphaOverLife = {{0, 0.5f}, {1, 0}}});
    game.Step(29);
    EXPECT_THAT(system.Particles(), IsEmpty());
    game.Step(61);
    const auto particles = system.Particles();
    ASSERT_THAT(particles, SizeIs(2));
    // After 90 frames, 1.5 seconds, the particles are one second old: 3 units out at speed 3, and
    // 1 down, half of gravity 2 times one squared. The even spread puts them in the middle of each
    // half of the range, at 0 and 180 degrees.
    EXPECT_TRUE(IsNear(PositionOf(particles[0]), {3, -1, 0}));
    EXPECT_TRUE(IsNear(PositionOf(particles[1]), {-3, -1, 0}));
    // Half of the life is over, so size 4 has shrunk to 2 and alpha 0.5 to 0.25.
    EXPECT_NEAR(particles[0].transform[0].x, 2, 1e-3f);
    EXPECT_NEAR(particles[0].color.a, 0.25f, 1e-3f);
    game.Step(61);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, DragStopsThemAndStretchFollowsTheirMotion) {
    ParticleSystem& system = AddParticles(
        effect, {.burst = 1, .direction = 90, .life = 9, .speed = 10, .drag = 5, .size = 1, .stretch = 0.2f});
    // The length is size 1 plus 0.2 times speed 10, laid along the upward motion.
    EXPECT_TRUE(IsNear(Vec3{system.Particles().at(0).transform[0]}, {0, 3, 0}));
    game.Run(3);
    // With drag the way tends to speed over drag, 10 / 5 = 2.
    EXPECT_TRUE(IsNear(PositionOf(system.Particles().at(0)), {0, 2, 0}));
}

TEST_F(Particles, AStreamIsAsDenseWhetherOrNotAnybodyLooked) {
    const Emitter stream{.rate = 10, .loop = true, .life = 0.95f};
    ParticleSystem& watched = AddParticles(effect, stream);
    ParticleSystem& unwatched = AddParticles(effect, stream);
    // A copy of the generator, to show below that neither stream drew a number from the game's
    // own.
    Random untouched = LookRandom();
    for (int frame = 0; frame < 601; ++frame) {
        game.Step();
        watched.Particles();
    }
    // Births come 0.1 seconds apart, and 601 frames leave ages from about 0.017 to 0.917, ten of
    // them below the life of 0.95.
    EXPECT_THAT(watched.Particles(), SizeIs(10));
    EXPECT_THAT(unwatched.Particles(), SizeIs(10));
    EXPECT_EQ(LookRandom().Value(), untouched.Value());
    EXPECT_THAT(AddParticles(effect, {.rate = 10, .loop = true, .prewarm = true}).Particles(), SizeIs(10));
}

TEST_F(Particles, ATrailStaysAlongTheWayWhileLocalOnesComeAlong) {
    ParticleSystem& trail = AddParticles(effect, {.space = ParticleSpace::World, .rate = 150});
    ParticleSystem& glow = AddParticles(effect, {.burst = 1});
    trail.Particles();
    effect.SetPosition({5, 0, 0});
    game.Step();
    const auto particles = trail.Particles();
    ASSERT_THAT(particles, SizeIs(3));
    // At 150 a second, births fall at 0, 1/150 and 2/150 within the frame of 1/60. The effect
    // moves 5 units in that frame, so they lie 2 units apart.
    for (int index = 0; index < 3; ++index) EXPECT_NEAR(PositionOf(particles[index]).x, 2 * index, 1e-3f);
    EXPECT_TRUE(IsNear(PositionOf(glow.Particles().at(0)), {5, 0, 0}));
}

TEST_F(Particles, StopLetsTheLivingPlayOutAndPlayStartsTheWholeEffectAgain) {
    ParticleSystem& root = AddParticles(effect, {.burst = 1, .life = 0.1f});
    ParticleSystem& child =
        AddParticles(effect.AddChild("Smoke"), {.burst = 2, .duration = 0.2f, .loop = true});
    game.Step(30);
    StopParticles(root.Object());
    game.Step(15);
    // In 0.5 seconds the child bursts at 0, 0.2 and 0.4, which gives six. Had the stop not reached
    // it, the burst at 0.6 would make eight.
    EXPECT_THAT(child.Particles(), SizeIs(6));

    PlayParticles(root.Object());
    EXPECT_THAT(root.Particles(), SizeIs(1));
    // Two and not eight: playing again clears what was still alive.
    EXPECT_THAT(child.Particles(), SizeIs(2));
    effect.SetActive(false);
    EXPECT_THAT(child.Particles(), IsEmpty());
}

}  // namespace
}  // namespace engine

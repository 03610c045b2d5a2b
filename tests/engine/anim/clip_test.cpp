/*
 * Checks how an animator applies clips to a part, moves between states and hands the part back.
 * The fixture gives the part a position and an alpha that differ from the defaults, so the tests
 * can tell whether a clip adds to a value, replaces it or restores it. Time is counted in frames
 * of a sixtieth of a second, which makes the one-second clip end at exactly step 60. States are
 * reached by name, trigger, flag or as the successor of another state.
 */
#include "engine/anim/clips/animator.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

// The x keys are offsets from where the part rests, so a part at 10 ends at 14.
Clip Grow() {
    return {.tracks = {{.target = "Part", .x = {{0, 0}, {1, 4}}, .scale = {{0, 1}, {1, 3}}}}};
}

// No object is called "Missing": a track whose target does not exist must be passed over without
// harm to the others.
Clip Blink() {
    return {
        .tracks = {{.target = "Part", .alpha = {{0, 1}, {0.5f, 0}}}, {.target = "Missing", .x = {{0, 1}}}},
        .loop = true};
}

class Clips : public testing::Test {
protected:
    Clips() {
        part.SetLocalPosition({10, 0, 9});
        sprite.color.a = 0.25f;
        animator.AddState({.name = "Idle"})
            .AddState({.name = "Grow", .clip = Grow, .trigger = "Show", .speedParameter = "Pace"})
            .AddState({.name = "GrowOnce", .clip = Grow, .next = "Blink"})
            .AddState({.name = "Blink", .clip = Blink, .flag = "Done"});
        animator.OnEnd("Grow").Add(root, [this] { ++ends; });
    }

    TestEngine game;
    SceneObject& root = CreateObject("Root");
    SceneObject& part = root.AddChild("Part");
    SpriteRenderer& sprite = part.Add<SpriteRenderer>();
    Animator& animator = root.Add<Animator>();
    int ends = 0;
};

TEST_F(Clips, EndOnceOnTimeAndKeepTheirLastPose) {
    animator.Play("Grow");
    game.Step(59);
    // Playing the state that is already running must not restart it, or the end would come 59
    // frames late.
    animator.Play("Grow");
    EXPECT_EQ(ends, 0);
    game.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(IsNear(part.LocalPosition(), {14, 0, 9}));
    EXPECT_EQ(part.LocalScale(), Vec3(3, 3, 1));

    // The clip has ended and keeps its pose without writing it again, so a scale set from outside
    // survives.
    part.SetLocalScale(7);
    game.Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(part.LocalScale().x, 7);
}

TEST_F(Clips, CrossFadeFromThePresentPoseAndThenLetGoOfWhatTheyDoNotDrive) {
    animator.Play("Grow");
    game.Step(30);
    animator.CrossFadeNormalized("Blink", 1);
    game.Step(15);
    // The fade takes half a second, so 15 frames are its midpoint. The offset falls from 2 to 1
    // and the scale from 2 to 1.5; alpha lies midway between the resting 0.25 and the 0.5 that
    // "Blink" has reached, which is 0.375.
    EXPECT_TRUE(IsNear(part.LocalPosition(), {11, 0, 9}));
    EXPECT_NEAR(part.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(sprite.color.a, 0.375f, 1e-3f);

    game.Step(20);
    EXPECT_EQ(part.LocalScale().x, 1);
    // "Blink" has no scale track, so once the fade is over nothing may overwrite this value.
    part.SetLocalScale(7);
    game.Step(10);
    EXPECT_EQ(part.LocalScale().x, 7);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3f);
    // A clip that is faded out before its end does not report an end.
    EXPECT_EQ(ends, 0);

    animator.Play("Idle");
    game.Step();
    EXPECT_EQ(sprite.color.a, 0.25f);
}

TEST_F(Clips, StoppingPutsThingsBackAndKeepsOtherMovement) {
    animator.Play("Grow");
    game.Step(30);
    // Moves the part while the clip drives it. Stopping must take away the clip's own offset in x
    // and leave these 5 units in y.
    part.SetLocalPosition(part.LocalPosition() + Vec3{0, 5, 0});
    game.Step(10);
    root.SetActive(false);
    EXPECT_TRUE(IsNear(part.LocalPosition(), {10, 5, 9}));
    EXPECT_EQ(part.LocalScale(), Vec3{1});

    animator.autoPlay = "Blink";
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Blink");
}

TEST_F(Clips, ATriggerRestartsItsStateAtTheSpeedOfItsParameter) {
    animator.SetFloat("Pace", 2);
    animator.SetTrigger("Show");
    game.Step(20);
    // Unlike a repeated Play, a trigger starts the state afresh. At double speed the clip lasts 30
    // frames, so the end comes 30 frames after this call and not 10.
    animator.SetTrigger("Show");
    game.Step(29);
    EXPECT_EQ(ends, 0);
    game.Step();
    EXPECT_EQ(ends, 1);
}

TEST_F(Clips, AStateLeadsToItsNextAndAFlagHoldsAgainstTriggers) {
    animator.autoPlay = "Idle";
    // "GrowOnce" declares no trigger, and it is reached by its own name.
    animator.SetTrigger("GrowOnce");
    game.Step(60);
    EXPECT_EQ(animator.CurrentClip(), "Blink");

    animator.SetTrigger("Show");
    animator.SetBool("Done", true);
    // While the flag is up its state holds, so this trigger must not lead to "Grow". Lowering the
    // flag then leads to "Idle".
    animator.SetTrigger("Show");
    EXPECT_EQ(animator.CurrentClip(), "Blink");
    animator.SetBool("Done", false);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST_F(Clips, AnEndEventMayDestroyTheObject) {
    // Afterwards only this reference may be read, since it turns empty with the object; the
    // fixture's plain references would dangle.
    const Ref<SceneObject> handle = root;
    animator.OnEnd("Grow").Add(root, [&] { DestroyImmediate(handle); });
    animator.Play("Grow");
    game.Run(2);
    EXPECT_FALSE(handle);
}

TEST_F(Clips, AnUnknownNameIsAFaultAndChangesNothing) {
    animator.Play("Grow");
    animator.SetTrigger("Shwo");
    ExpectFault(game, "Shwo");
    EXPECT_EQ(animator.CurrentClip(), "Grow");
}

}  // namespace
}  // namespace engine

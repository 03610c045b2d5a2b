/*
 * Drives a two-bone arm and checks its pose, its queue of animations and its completion events.
 * The expected positions follow from the rest pose, with the arm at (0, 1) and the hand 2 units
 * along it, so the hand rests at (2, 1). Later tests count frames at 60 a second to fix when one
 * animation gives way to another, and then look at listeners that change the tracks and at names
 * that the data lacks.
 */
#include "engine/anim/skeletons/skeleton.h"

#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

// The hand is listed before its parent, so the skeleton cannot rely on parents coming first.
SkeletonData Arm() {
    return {.bones = {{.name = "hand", .parent = "arm", .at = {2, 0}}, {.name = "arm", .at = {0, 1}}},
            .skins = {{"plain", {}}},
            .animations = {{"raise", {{{.target = "arm", .angle = {{0, 0}, {1, 90}}}}}},
                           {"reach", {{{.target = "hand", .x = {{0, 0}, {0.5f, 1}}}}}}},
            .mix = 0.25f};
}

class Skeletons : public testing::Test {
protected:
    TestEngine game;
    SceneObject& object = CreateObject("Figure");
    Skeleton& skeleton = object.Add<Skeleton>(Arm);
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Skeletons, BonesFollowTheirParentsTheirTracksAndTheObject) {
    object.SetPosition({10, 0, 9});
    object.SetLocalScale(2);
    // The rest position (2, 1) is doubled by the scale and then moved by the object: 10 + 4 and 0
    // + 2.
    EXPECT_TRUE(IsNear(skeleton.BonePosition("hand"), {14, 2, 9}));

    skeleton.Play("raise", false);
    // A second track adds to the first. The hand reaches 3 along an arm that points up, so it
    // stands at (0, 4) before scale and position turn that into (10, 8).
    skeleton.Play("reach", false, 1);
    game.Run(2);
    EXPECT_TRUE(IsNear(skeleton.BonePosition("hand"), {10, 8, 9}));
    skeleton.ClearTracks();
    EXPECT_TRUE(IsNear(skeleton.BonePosition("hand"), {14, 2, 9}));
}

TEST_F(Skeletons, OneAnimationBlendsIntoTheNext) {
    skeleton.Play("reach", false);
    game.Run(1);
    skeleton.Play("raise", false);
    // At the moment of the change the pose must not jump: the hand is still where "reach" left it,
    // and the blend begins from there.
    EXPECT_TRUE(IsNear(skeleton.BonePosition("hand"), {3, 1, 0}));
    game.Run(1);
    EXPECT_TRUE(IsNear(skeleton.BonePosition("hand"), {0, 3, 0}));
}

TEST_F(Skeletons, AQueuedAnimationWaitsForItsDelayOrForTheEnd) {
    skeleton.Play("raise", false).onComplete.Add(object, count);
    skeleton.Queue("reach", false, 0.25f);
    skeleton.Queue("raise", true);
    // The delay of 0.25 ends at frame 15 and cuts "raise" short. "reach" then lasts 30 frames, and
    // the entry without a delay waits for its end at frame 45.
    game.Step(14);
    EXPECT_EQ(skeleton.CurrentAnimation(), "raise");
    game.Step(30);
    EXPECT_EQ(skeleton.CurrentAnimation(), "reach");
    game.Step();
    EXPECT_EQ(skeleton.CurrentAnimation(), "raise");
    game.Run(2);
    // The first "raise" was replaced before its end, so its listener hears nothing; the later one
    // has no listener.
    EXPECT_EQ(completions, 0);
}

TEST_F(Skeletons, CompletionComesEachRoundAtTheTimeScale) {
    skeleton.Play("reach", true).onComplete.Add(object, count);
    skeleton.timeScale = 2;
    // At double speed a round of half a second takes 15 frames, which makes 4 rounds in 60.
    game.Step(60);
    EXPECT_EQ(completions, 4);
    skeleton.timeScale = 0;
    game.Step(60);
    EXPECT_EQ(completions, 4);
}

TEST_F(Skeletons, ACompletionListenerMayPlayAndClear) {
    // The listener clears the very track that is reporting its end, so the skeleton must not go on
    // using that entry afterwards.
    skeleton.Play("reach", false).onComplete.Add(object, [&] {
        skeleton.ClearTracks();
        skeleton.Play("raise", false, 5).onComplete.Add(object, count);
    });
    game.Run(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Skeletons, WhatTheDataLacksIsAFaultAndNobodyWaitsForIt) {
    skeleton.Play("dance", false).onComplete.Add(object, count);
    ExpectFault(game, "dance");
    game.Step();
    // The completion still arrives, so code that waits for the end of an animation does not hang
    // when the name is wrong.
    EXPECT_EQ(completions, 1);

    // "default" is accepted although the data names only "plain"; "gold" is the one that is a
    // fault.
    skeleton.SetSkin("default");
    skeleton.SetSkin("gold");
    ExpectFault(game, "gold");

    // The fault comes when the skeleton is added, before the animation with the unknown bone is
    // ever played.
    CreateObject("Other").Add<Skeleton>(SkeletonData{.animations = {{"idle", {{{.target = "tial"}}}}}});
    ExpectFault(game, "tial");
}

}  // namespace
}  // namespace engine

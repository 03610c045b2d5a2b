/*
 * Checks tweens from their first frame to their removal: timing, easing, loops, sequences, paths
 * and jolts, and what happens when an object or listener goes. The engine is stepped by hand at 60
 * frames a second, so a tween of half a second ends on its 30th step. Callbacks write words into a
 * shared list, whose content and order show which events came and when. Several tests change
 * tweens from inside a callback, where the running update must cope with it.
 */
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public testing::Test {
protected:
    // The text is copied into the callback, which may run long after this call; the fixture itself
    // has to outlive it.
    auto Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    TestEngine game;
    Ref<SceneObject> object = CreateObject("Thing");
    std::vector<std::string> notes;
};

TEST_F(Tweens, BeginInALaterFrameFromWhatTheyFindThen) {
    Ref<Tween> tween;
    StartTimer(object, 0, [&] {
        tween =
            TweenMove(object, {8, 0, 0}, 0.5f).OnStart(object, Note("start")).OnComplete(object, Note("end"));
        // Set after the tween is made but before it begins. The tween must start from 4 and not 0,
        // as the check at half time shows: with the default ease 0.75 of the way from 4 to 8 is 7.
        object->SetPosition({4, 0, 0});
    });
    game.Step();
    EXPECT_THAT(notes, IsEmpty());

    game.Step(15);
    EXPECT_TRUE(IsNear(object->Position(), {7, 0, 0}));
    game.Step(14);
    EXPECT_THAT(notes, ElementsAre("start"));
    game.Step();
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_EQ(object->Position(), Vec3(8, 0, 0));
    // The reference turns empty once the tween is over, so holding it does not keep the tween
    // alive.
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, WaitOutTheirDelayAndStandStillWithGameTime) {
    TweenScale(object, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(object, Note("start"));
    // A tween goes on while its object is inactive, both in its delay and after it.
    object->SetActive(false);
    game.Step(29);
    EXPECT_THAT(notes, IsEmpty());
    // After 60 frames half a second of delay and half of the tween have passed, so the scale is 2.
    // The next 60 frames have no game time and change nothing.
    game.Step(31);
    Time::SetScale(0);
    game.Step(60);
    EXPECT_TRUE(IsNear(object->LocalScale(), Vec3{2}));
}

TEST_F(Tweens, LoopBackAndForthAndEndWhereTheCountSays) {
    TweenMoveX(object, 4, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopStyle::BackAndForth);
    TweenMoveY(object, 4, 0.5f).SetEase(Ease::InQuad).SetLoops(Tween::kForever);
    game.Step(45);
    // At 0.75 seconds both are halfway through their second round. The way back runs the same ease
    // in reverse, so x is 4 * 0.25 = 1 and not 3; y has started over and is also at 1.
    EXPECT_TRUE(IsNear(object->Position(), {1, 1, 0}));
    game.Step(60);
    // An even count of rounds back and forth ends at the start, so x stays at 0 while y goes on.
    EXPECT_TRUE(IsNear(object->Position(), {0, 1, 0}));
    EXPECT_TRUE(IsTweening(object));
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWhenTheirTargetOrListenerGoes) {
    const Ref<SceneObject> other = CreateObject("Other");
    const Ref<SceneObject> doomed = CreateObject("Doomed");
    TweenMoveX(object, 1, 0.1f).OnComplete(other, Note("killed by target"));
    const Ref<Tween> handle = TweenMoveY(other, 1, 0.1f).OnComplete(other, Note("killed by handle"));
    TweenMoveX(doomed, 1, 0.1f)
        .OnStart(other, [&] { DestroyImmediate(doomed); })
        .OnComplete(other, Note("gone"));
    // Here only the listener goes. The tween itself still finishes, which is why the other object
    // ends at x = 1.
    TweenMoveX(other, 1, 0.1f).OnComplete(doomed, Note("listener gone"));
    TweenPath(nullptr, {{1, 0, 0}}, {}).OnStart(other, Note("no target"));

    KillTweensOf(object);
    KillTween(handle);
    EXPECT_FALSE(IsTweening(object));
    game.Run(1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(object->Position(), Vec3{});
    EXPECT_EQ(other->Position(), Vec3(1, 0, 0));
}

TEST_F(Tweens, CallbacksMayMakeAndKillTweens) {
    TweenScale(object, 2, 0).OnComplete(object, [&] {
        // The move below was made before this runs and has not had its turn yet, so it must be
        // dropped within the same update.
        KillTweensOf(object);
        // Adds many tweens while the update is under way. They wait for the next frame, so the
        // scale reads 2 first and 5 after another step.
        for (int count = 0; count < 100; ++count) TweenScale(object, 5, 0);
    });
    TweenMoveX(object, 1, 0);
    game.Step();
    EXPECT_EQ(object->LocalScale().x, 2);
    game.Step();
    EXPECT_EQ(object->LocalScale().x, 5);
    EXPECT_EQ(object->Position().x, 0);
}

TEST_F(Tweens, OneThatThrowsIsASingleFaultAndTheOthersGoOn) {
    TweenValue(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    TweenMoveX(object, 1, 0.1f);
    game.Run(1);
    // The callback would throw in each of 60 frames, so a single fault shows that the tween was
    // dropped after the first.
    EXPECT_THAT(game.TakeFaults(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(object->Position().x, 1);
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnEachFromWhereTheLastEnded) {
    TweenSequence(object)
        .Then(TweenMoveX(object, 2, 0.5f).OnComplete(object, Note("out")))
        .With(TweenScale(object, 3, 1))
        .Wait(0.5f)
        .Then(TweenMoveX(object, -2, 1).SetEase(Ease::Linear).OnStart(object, Note("back")))
        .OnComplete(object, Note("done"));
    // The scale lasts until 1 second, longer than the move beside it, and the wait follows that
    // longer part. The way back therefore starts at 1.5 seconds, which is frame 90.
    game.Step(89);
    EXPECT_THAT(notes, ElementsAre("out"));
    EXPECT_EQ(object->LocalScale().x, 3);
    game.Step(31);
    // Frame 120 is halfway through the way back, from 2 to -2. A start value read when the
    // sequence was built would have been 0 and given -1 here.
    EXPECT_NEAR(object->Position().x, 0, 1e-3f);
    game.Step(30);
    EXPECT_THAT(notes, ElementsAre("out", "back", "done"));
    EXPECT_EQ(object->Position().x, -2);
}

TEST_F(Tweens, ASequenceTakesItsPartsWithIt) {
    const Ref<SceneObject> owner = CreateObject("Owner");
    // The sequence belongs to one object while its part moves another. Destroying the owner must
    // end the part too, though its own target lives on.
    TweenSequence(owner).Wait(0.1f).Then(TweenMoveX(object, 2, 0.1f));
    Destroy(owner);
    game.Run(1);
    EXPECT_FALSE(IsTweening(object));
    EXPECT_EQ(object->Position().x, 0);
}

TEST_F(Tweens, APathIsTravelledAtItsSpeedFacingForward) {
    // The path is 1 + 0 + 3 = 4 units long, so at speed 4 it takes a second. The repeated point
    // makes a stretch without length, which must not disturb the direction.
    TweenPath(object, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, {.speed = 4, .forward = Vec2{-1, 0}})
        .SetEase(Ease::Linear)
        .OnComplete(object, Note("there"));
    game.Step(30);
    EXPECT_TRUE(IsNear(object->Position(), {1, 1, 0}));
    game.Step(30);
    EXPECT_THAT(notes, ElementsAre("there"));
    EXPECT_EQ(object->Position(), Vec3(1, 3, 0));
    // The object's front points left, and turning left to up is a quarter turn clockwise, hence
    // -90.
    EXPECT_NEAR(AngleZ(object->Rotation()), -90, 1e-2f);

    // The object already stands at the only point. A journey of no length still has to complete,
    // or whoever waits for it would wait for ever.
    TweenPath(object, {{1, 3, 0}}, {.speed = 4}).OnComplete(object, Note("already there"));
    game.Step();
    EXPECT_THAT(notes, ElementsAre("there", "already there"));
    EXPECT_EQ(object->Position(), Vec3(1, 3, 0));
}

TEST_F(Tweens, JoltsStayWithinTheirStrengthAndEndWhereTheyBegan) {
    const Vec3 home{3, 4, 9};
    object->SetPosition(home);
    float farthest = 0;
    TweenShakePosition(object, 0.6f, {.strength = 0.12f, .vibrato = 12}).OnUpdate(object, [&] {
        farthest = std::max(farthest, glm::distance(object->Position(), home));
    });
    TweenPunchScale(object, Vec3{0.5f}, 0.4f);
    game.Step(6);
    // The punch is at its peak after a quarter of its 0.4 seconds, with the whole 0.5 added.
    EXPECT_TRUE(IsNear(object->LocalScale(), Vec3{1.5f}));
    game.Run(1);
    // The shake has to come near its strength of 0.12 without really passing it: from 0.109 to
    // 0.121 is accepted.
    EXPECT_NEAR(farthest, 0.115f, 0.006f);
    // Exact comparisons, because small remainders would add up when an object is jolted many
    // times.
    EXPECT_EQ(object->Position(), home);
    EXPECT_EQ(object->LocalScale(), Vec3{1});
}

TEST_F(Tweens, ReachColoursAndWholeNumbers) {
    Image& image = object->Add<Image>();
    const Ref<CanvasGroup> group = object->Add<CanvasGroup>();
    int shown = 0;
    TweenColor(image, {1, 0, 0, 0}, 1).SetEase(Ease::Linear);
    TweenFade(group, 0, 1).SetEase(Ease::InBack);
    // A float cannot hold 20,000,001, since odd numbers are lost above 2^24 = 16,777,216. The last
    // check therefore fails if the count passes through one.
    TweenNumber(object, 0, 20'000'001, 1, [&](int value) { shown = value; });
    game.Step(30);
    EXPECT_NEAR(image.color.g, 0.5f, 1e-3f);
    // InBack first swings the wrong way, to about -0.088 at half time. That would make the alpha
    // 1.088, so it has to be held at 1.
    EXPECT_EQ(group->alpha, 1);
    game.Step(30);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(shown, 20'000'001);
}

}  // namespace
}  // namespace engine

/*
 * Checks on which frame coroutines and timed calls run, and what ends them. An Actor's routines
 * write "text@frame" into the fixture's log, so one comparison covers both order and timing. The
 * log lives outside the actors and can still be read after they are destroyed.
 */
#include "engine/core/time.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    std::vector<std::string>* log = nullptr;
    Ref<RunningRoutine> own;
    int ticks = 0;

    void Note(std::string text) const { log->push_back(fmt::format("{}@{}", text, Time::Frame())); }
    void Tick() { ++ticks; }
    // Adds 100 so that a single number tells both kinds of call apart: 103 is three ticks and one
    // tock.
    void Tock() { ticks += 100; }

    // The name is taken by value because the coroutine uses it again after waiting, when a
    // caller's temporary would be gone.
    Routine Inner(std::string name, float seconds) {
        Note(name);
        if (seconds < 0) co_return;
        co_await WaitSeconds{seconds};
        Note(name + " done");
    }

    Routine Outer() {
        auto instant = Inner("instant", -1);
        co_await instant;
        auto slow = Inner("slow", 0.5f);
        co_await slow;
        co_await WaitSeconds{0};
        Note("zero");
        co_await EndOfFrame{};
        Note("end");
        co_await EndOfFrame{};
        Note("end");
    }

    Routine Do(std::function<void()> action) {
        // StartRoutine runs up to here before it returns, so the handle in `own` is set by the
        // time the action uses it.
        co_await NextFrame{};
        action();
        Note("after");
        co_await NextFrame{};
        Note("too late");
    }
};

struct Routines : testing::Test {
    Actor& NewActor() {
        Actor& actor = CreateObject("Actor").Add<Actor>();
        actor.log = &log;
        return actor;
    }

    // Declared before the game and so destroyed after it, since actors hold a pointer to the log.
    std::vector<std::string> log;
    TestEngine game;
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndEveryWaitLastsAFrame) {
    Actor& actor = NewActor();
    const Ref<RunningRoutine> routine = actor.StartRoutine(actor.Outer());
    EXPECT_THAT(log, ElementsAre("instant@0", "slow@0"));
    game.Run(1);
    // Half a second is 30 frames. The wait of 0 seconds still costs one, the first end of frame
    // falls in that same frame 31, and the second needs frame 32.
    EXPECT_THAT(log, ElementsAre("instant@0", "slow@0", "slow done@30", "zero@31", "end@31", "end@32"));
    EXPECT_FALSE(routine);
}

TEST_F(Routines, MayEndThemselvesOrTheirOwnerAndRunOnToTheNextWait) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { Component::StopRoutine(actor.own); },
        [](Actor& actor) { DestroyImmediate(actor.Object()); },
        [](Actor& actor) { Destroy(actor.Object()); },
        [](Actor& actor) {
            // Switching the object on again does not revive a routine that switching it off has
            // ended.
            actor.Object().SetActive(false);
            actor.Object().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        log.clear();
        Actor& actor = NewActor();
        const auto routine = actor.own = actor.StartRoutine(actor.Do([&] { ending(actor); }));
        game.Step(3);
        EXPECT_THAT(log, ElementsAre(testing::StartsWith("after")));
        EXPECT_FALSE(routine);
    }
}

TEST_F(Routines, EndWithTheComponentTheyAreAMemberOfWhoeverRunsThem) {
    Actor& runner = NewActor();
    Actor& subject = NewActor();
    // The runner lives on, but the routine's code belongs to the subject and could not go on
    // without it.
    runner.StartRoutine(subject.Inner("wait", 0.1f));
    Destroy(subject.Object());
    game.Run(1);
    EXPECT_THAT(log, ElementsAre("wait@0"));
}

TEST_F(Routines, AnExceptionIsAFaultThatEndsOnlyItsOwnRoutine) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Do([] { throw std::runtime_error("broken"); }));
    actor.StartRoutine(actor.Inner("other", 0));
    game.Step(3);
    ExpectFault(game, "broken");
    // The first routine throws in its action, so its "after" is never written.
    EXPECT_THAT(log, ElementsAre("other@0", "other done@1"));
}

TEST_F(Routines, CallsGoOnWhileInactiveFollowTheTimeScaleAndAreCancelledByMethod) {
    Actor& actor = NewActor();
    actor.CallRepeating(1, 1, &Actor::Tick);
    actor.CallAfter(5, &Actor::Tock);
    actor.Object().SetActive(false);
    game.Run(3);
    EXPECT_EQ(actor.ticks, 3);

    Time::SetScale(0);
    game.Run(3);
    EXPECT_EQ(actor.ticks, 3);

    Time::SetScale(1);
    actor.CancelCalls(&Actor::Tick);
    game.Run(3);
    // The tock was due at 5 seconds of game time. The 3 seconds at scale 0 do not count, so it
    // comes in this last run, between 3 and 6.
    EXPECT_EQ(actor.ticks, 103);
}

TEST_F(Routines, ATimerEndsSilentlyWithItsOwner) {
    Actor& actor = NewActor();
    const Ref<Timer> timer = actor.After(0.1f, [&actor] { actor.Note("fired"); });
    Destroy(actor.Object());
    game.Run(1);
    EXPECT_FALSE(timer);
    EXPECT_THAT(log, ElementsAre());
}

}  // namespace
}  // namespace engine

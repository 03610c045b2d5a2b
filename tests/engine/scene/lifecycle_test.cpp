/*
 * Pins down when the engine creates, updates and destroys objects, and what handles, scenes,
 * transforms, events and assets do around those moments. Probes write each step they get as
 * "object.step" into a log kept per game, and may run a hook there that interferes with the
 * engine. A test acts, steps the game and compares what TakeSteps returns. Taking also empties the
 * log, so it separates the setup from the part under test.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Writes down every step it gets, and runs a hook at the one that a test cares about.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> hooks;

    // The step is written down before its hook runs, so it stays in the log even if the hook
    // throws or destroys the object.
    void Note(const std::string& step) {
        PerGame<Steps>().push_back(Object().Name() + "." + step);
        if (hooks.contains(step)) hooks[step]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
};

// Adds the steps of a frame. Tests that use a plain Probe get a log of create, start and destroy
// alone.
class FrameProbe final : public Probe {
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void Animate() override { Note("animate"); }
    void LateUpdate() override { Note("late"); }
    void AfterRender() override { Note("rendered"); }
    void OnHostMessage(std::string_view method, std::string_view) override { Note(std::string{method}); }
};

Steps TakeSteps() {
    return std::exchange(PerGame<Steps>(), {});
}

TEST(Frame, RunsItsStagesInOrder) {
    TestEngine game;
    game.Step();
    Probe& probe = CreateObject("a").Add<FrameProbe>();
    // A delay of 0 comes due in the coming step, after the update.
    probe.After(0, [&] { probe.Note("timer"); });
    game.Engine().PostHostMessage("a", "message", "");
    // Destroy only marks the object: it still goes through the whole frame and ends after
    // rendering.
    Destroy(probe.Object());
    game.Step();
    EXPECT_THAT(TakeSteps(),
                ElementsAre("a.create", "a.enable", "a.message", "a.start", "a.fixed", "a.update", "a.timer",
                            "a.animate", "a.late", "a.rendered", "a.disable", "a.destroy"));
}

TEST(Frame, GameTimeIsCappedAndStandsStillInTheBackground) {
    TestEngine game;
    game.Clocks().Advance(5);
    game.Step();
    EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestStep);

    game.Engine().SetPaused(true);
    game.Run(10);
    game.Clocks().Advance(100);
    game.Engine().SetPaused(false);
    game.Step();
    // The 100 seconds in the background add nothing, not even one capped step; only the ordinary
    // frame of 1/60 second counts.
    EXPECT_NEAR(Time::Now(), Time::kLongestStep + 1 / 60.0, 1e-5);
}

TEST(Frame, GoesOnAfterAStepThrowsOrDestroysItsNeighbours) {
    TestEngine game;
    Probe& first = CreateObject("a").Add<FrameProbe>();
    const Ref<Probe> second = CreateObject("b").Add<FrameProbe>();
    CreateObject("c").Add<FrameProbe>();
    // The hook destroys a neighbour that has yet to update and then its own object. Its own
    // component must stay usable until the call returns, while going through the dead handle
    // throws and ends this update.
    first.hooks["update"] = [&] {
        DestroyImmediate(second->Object());
        DestroyImmediate(first.Object());
        first.Note("still on the stack");
        second->Note("dangling");
    };
    game.Step();
    ExpectFault(game, "destroyed");
    const Steps steps = TakeSteps();
    EXPECT_THAT(steps, testing::IsSupersetOf({"a.still on the stack", "c.update", "c.late"}));
    EXPECT_THAT(steps, testing::Not(testing::Contains(testing::AnyOf("b.update", "a.late", "b.dangling"))));
}

TEST(Creation, WaitsForTheWholeTemplateAndForTheObjectToBeActive) {
    TestEngine game;
    const auto root = Instantiate("root", [](SceneObject& object) {
        // The hook is set after Add returns and looks for an object that is added later still.
        // Both work only because creation waits until the template is complete.
        object.Add<Probe>().hooks["create"] = [&object] { EXPECT_TRUE(object.Find("hidden/inner")); };
        SceneObject& hidden = object.AddChild("hidden");
        hidden.SetActive(false);
        hidden.AddChild("inner").Add<Probe>();
    });
    EXPECT_THAT(TakeSteps(), ElementsAre("root.create"));
    // Searches pass over objects that are inactive through a parent.
    EXPECT_FALSE(FindObject("inner"));
    EXPECT_EQ(FindComponents<Probe>().size(), 1u);

    root->Find("hidden")->SetActive(true);
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("inner.create", "root.start", "inner.start"));
}

TEST(Destruction, LeavesTheTreeReadableUntilAllItsLastStepsHaveRun) {
    TestEngine game;
    const Ref<SceneObject> parent = CreateObject("parent");
    const Ref<Probe> outer = parent->Add<Probe>();
    const Ref<Probe> inner = parent->AddChild("child").Add<Probe>();
    const Ref<SceneObject> bystander = CreateObject("bystander");
    // While the tree is being destroyed, the parent's component is still there, destroying the
    // tree once more does no harm, and a new request is carried out within the same step.
    inner->hooks["destroy"] = [&] {
        EXPECT_TRUE(outer);
        DestroyImmediate(parent);
        Destroy(bystander);
    };
    const std::map<Ref<Probe>, int> keyed{{outer, 1}, {inner, 2}};

    Destroy(parent);
    EXPECT_TRUE(inner);
    game.Step();
    EXPECT_FALSE(parent || outer || inner || bystander);
    // A handle keeps its place as a map key after its target has died.
    EXPECT_EQ(keyed.at(inner), 2);
    EXPECT_THROW(outer->Object(), DeadRefError);
}

TEST(Destruction, TakesAlongWhatALastStepMovesOutOfTheTree) {
    TestEngine game;
    SceneObject& root = CreateObject("root");
    const Ref<SceneObject> bare = root.AddChild("bare");
    root.Add<Probe>().hooks["destroy"] = [bare] { bare->SetParent(nullptr); };
    DestroyImmediate(root);
    // What goes is settled before the last steps run, so leaving the tree during one does not save
    // an object.
    EXPECT_FALSE(bare);
}

TEST(Handles, StayDeadWhenTheirSlotIsReusedAndAfterTheirGame) {
    Ref<SceneObject> survivor;
    {
        TestEngine game;
        const Ref<SceneObject> gone = CreateObject("gone");
        DestroyImmediate(gone);
        survivor = CreateObject("new");
        EXPECT_FALSE(gone);
        // The new object may take the slot of the old one, so a handle has to tell more than the
        // slot apart.
        EXPECT_NE(gone, survivor);
        PerGame<Steps>().push_back("left over");
    }
    TestEngine next;
    CreateObject("other");
    EXPECT_FALSE(survivor);
    EXPECT_THAT(TakeSteps(), ElementsAre());
}

TEST(Scenes, LoadInOrderAndKeepOnlyWhatAskedToStay) {
    TestEngine game;
    CurrentCatalog().AddScene("Next", [](Scene& scene) {
        // The whole scene is built before its first create step, so the first object already finds
        // the second.
        scene.Add("first").Add<Probe>().hooks["create"] = [] { EXPECT_TRUE(FindObject("second")); };
        scene.Add("second").Add<Probe>();
    });
    Probe& service = Service<Probe>("service");
    CreateObject("old").Add<Probe>();
    SceneLoaded().Add(service, [&](std::string_view name) { service.Note(std::string{name}); });
    game.Step();
    // Drops the create and start steps of the setup.
    TakeSteps();

    LoadScene("Next");
    // An unknown scene is a fault and must not displace the load that is already waiting.
    LoadScene("Nowhere");
    ExpectFault(game, "Nowhere");
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("old.destroy", "first.create", "second.create", "service.Next",
                                         "first.start", "second.start"));
    EXPECT_EQ(&Service<Probe>("service"), &service);
}

TEST(Transforms, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
    TestEngine game;
    SceneObject& parent = CreateObject("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale(2);
    SceneObject& child = CreateObject("child");
    child.SetPosition({5, 2, 3});
    SceneObject& leaf = child.AddChild("leaf");
    leaf.SetLocalPosition({1, 0, 0});

    child.SetParent(parent);
    EXPECT_LT(glm::distance(leaf.Position(), {6, 2, 3}), 1e-5f);
    // The child lies (4, 0, 0) from its new parent. Turning that back by 90 degrees gives (0, -4,
    // 0), and halving it for the scale gives (0, -2, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, -2, 0}), 1e-5f);

    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(leaf.Position(), {5, 0, 0}), 1e-5f);
    // The leaf is below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(leaf), std::logic_error);
}

TEST(Events, MayBeChangedWhileTheyAreRaisedAndDropDeadOwners) {
    TestEngine game;
    Event<int> event;
    SceneObject& a = CreateObject("a");
    SceneObject& b = CreateObject("b");
    SceneObject& c = CreateObject("c");
    std::string heard;
    event.Add(a, [&](int depth) {
        heard += 'a';
        event.Remove(b);
        if (depth == 0) event(1);
        event.Add(c, [&](int) { heard += 'n'; });
    });
    event.Add(b, [&](int) { heard += 'b'; });
    event.Add(c, [&](int) { heard += 'c'; });
    event(0);
    // The outer and the nested call each reach a and c. b is removed before its turn in both, and
    // the listeners added on the way stay silent until a later call.
    EXPECT_EQ(heard, "aacc");

    DestroyImmediate(a);
    event(0);
    // With a dead, the last call reaches c and the two listeners added earlier, which appends
    // "cnn".
    EXPECT_EQ(heard, "aacccnn");
}

TEST(Assets, AMissingOneIsAFaultUnlessOptionalAndBackgroundLoadsArriveLater) {
    TestEngine game;
    CurrentCatalog().AddTemplate("Things/rock", [](SceneObject&) {});
    EXPECT_EQ(Instantiate("Things/rock")->Name(), "rock");
    EXPECT_FALSE(TryLoad<TextAsset>("Things/rock"));
    EXPECT_FALSE(Instantiate("Things/paper"));
    ExpectFault(game, "Things/paper");

    const auto found = LoadInBackground("Things/rock", AssetType::Any);
    // A path that leads out of the assets ends like any missing one: done, with no asset.
    const auto missing = LoadInBackground("../../etc/passwd", AssetType::Text);
    EXPECT_FALSE(found->done);
    game.Step();
    EXPECT_TRUE(found->done && found->asset);
    EXPECT_TRUE(missing->done && !missing->asset);
}

}  // namespace
}  // namespace engine

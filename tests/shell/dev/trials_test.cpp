/*
 * Runs the small trial components one at a time on a simulated engine and checks their visible
 * result: points drawn, positions reached, text shown or lines logged. The fixture supplies two
 * markers, five units apart on the x axis, and an empty stage to which most tests add the
 * component under trial. Input comes from simulated taps and key presses, and time passes only
 * when a test steps or runs the engine.
 */
#include "engine/anim/clips/clip_player.h"
#include "engine/anim/skeletons/skeleton_views.h"
#include "engine/assets/assets.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/ui/text.h"
#include "fx/beams/rainbow_line.h"
#include "fx/flights/fly_object.h"
#include "shell/dev/trials/feature_trials.h"
#include "shell/dev/trials/motion_trials.h"
#include "support/engine/near.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace Korvane::Vardelle {
namespace {

class Trials : public testing::Test {
protected:
    static Ref<SceneObject> Marker(Vec3 position) {
        SceneObject& marker = CreateObject("Marker");
        marker.SetPosition(position);
        return marker;
    }

    // Members are built in order of declaration and destroyed in reverse, so the engine exists
    // before the objects below are created and outlasts the references to them.
    TestEngine game;
    const Ref<SceneObject> from = Marker({-2, 0, 0});
    const Ref<SceneObject> to = Marker({3, 0, 0});
    SceneObject& stage = CreateObject("Stage");
};

TEST_F(Trials, AnArcIsDrawnAndAnObjectFacesItsEnd) {
    auto& arc = stage.Add<BezierUtilTest>();
    arc.from = from;
    arc.to = to;
    from->Add<LookAtTest>().target = to;
    game.Step();

    const std::vector<Vec3>& path = stage.Find<LineRenderer>("Path")->points;
    ASSERT_EQ(path.size(), 50u);
    // Point 24 of 50 lies near the middle of the arc. Both ends have y = 0, so a height above 1
    // shows that the path bends.
    EXPECT_GT(path[24].y, 1);
    EXPECT_TRUE(IsNear(path.back(), to->Position()));
    // Turning the forward axis by the rotation must give +x, the direction from (-2, 0, 0) to (3,
    // 0, 0).
    EXPECT_TRUE(IsNear(from->Rotation() * Vec3{0, 0, 1}, {1, 0, 0}));
}

TEST_F(Trials, APressSendsTheMoverAlongItsCurveAndCallsTheAction) {
    auto& curve = stage.Add<DOBezierTest>();
    curve.mover = Marker({});
    curve.markers = {from, Marker({0.5f, 4, 0}), to};
    std::string heard;
    stage.Add<DelegateTest>().action = [&heard](std::string_view text) { heard += text; };

    // One tap serves both components on the stage: it starts the mover and calls the action.
    game.Tap({});
    game.Run(1);
    // Halfway along a quadratic curve the three markers weigh 1/4, 1/2 and 1/4. That gives x =
    // -0.5 + 0.25 + 0.75 = 0.5 and y = 4 / 2 = 2. The tolerance allows for a frame more or less.
    EXPECT_TRUE(IsNear(curve.mover->Position(), {0.5f, 2, 0}, 0.2f));
    game.Run(1.1);
    EXPECT_TRUE(IsNear(curve.mover->Position(), to->Position()));
    EXPECT_EQ(heard, "delegate test");
}

TEST_F(Trials, SpaceLaunchesTheFlightAndTheBeamEachTime) {
    // The stage itself is what flies, so it has to survive its arrival for the second press.
    stage.Add<FlyObject>().destroyAfterArrive = false;
    stage.Add<Test0627>().end = to;
    auto& beam = CreateObject("Beam").Add<RainbowLineTest>();
    const LineRenderer& drawn = beam.Object().Add<LineRenderer>();
    beam.line = beam.Object().Add<RainbowLine>();
    beam.from = from;
    beam.to = to;

    for (int press = 0; press < 2; ++press) {
        game.PressKey(Key::Space);
        // On the second press the stage stands at the target, so this also checks that a launch
        // puts it back at its start.
        EXPECT_TRUE(IsNear(stage.Position(), {}, 0.1f));
        game.Run(1);
        EXPECT_EQ(stage.Position(), to->Position());
        EXPECT_TRUE(IsNear(drawn.points.front(), to->Position(), 0.3f));
    }
}

TEST_F(Trials, TheYKeyPlacesAnActiveEffect) {
    // The template's root is switched off, so a copy stays inactive unless the component turns it
    // on.
    CurrentCatalog().AddTemplate("Spark", [](SceneObject& root) { root.SetActive(false); });
    stage.Add<Test0629>().effect = Load<Template>("Spark");
    game.Step();
    EXPECT_FALSE(FindObject("Spark"));
    game.PressKey(Key{'y'});
    EXPECT_TRUE(FindObject("Spark"));
}

// The bone has no offset, so it lies at the origin of its skeleton's object. That is why the cube
// is expected exactly at the position of `to`.
SkeletonData Fuse() {
    return {.bones = {{.name = "slotFire"}}};
}

Clip NumberUp() {
    return {.tracks = {{.scale = {{0, 1.2f}, {0.1f, 1}}}}};
}

TEST_F(Trials, ACubeSitsOnItsBoneWhileANumberCountsUp) {
    auto& pin = stage.Add<SpineTest>();
    pin.skeleton = AddSkeleton(*to, Fuse);
    pin.cube = from;
    auto& counter = AddCanvas().AddChild("Number").Add<NumberTweenTest>();
    counter.text = counter.Object().Add<Text>();
    counter.animation = counter.Object().Add<ClipPlayer>().AddClip("NumberUp", NumberUp);

    game.Run(1.1);
    EXPECT_EQ(from->Position(), to->Position());
    EXPECT_EQ(counter.text->GetText(), "1000");
    EXPECT_EQ(counter.animation->CurrentClip(), "NumberUp");
}

TEST_F(Trials, TheTimerLogsItsCourseAndItsEnd) {
    // Runs the game for a while and returns what it wrote to stderr in that time, so two calls in
    // a row see separate stretches of the log.
    const auto logOf = [this](double seconds) {
        testing::internal::CaptureStderr();
        game.Run(seconds);
        return testing::internal::GetCapturedStderr();
    };
    Log::SetEnabled(true);
    stage.Add<TestTimer>();
    // After 1.9 s the course is logged but not the end; 0.2 s later, at 2.1 s, the end must have
    // been logged.
    EXPECT_THAT(logOf(1.9),
                testing::AllOf(testing::HasSubstr("] 1.8"), testing::Not(testing::HasSubstr("Time Over"))));
    EXPECT_THAT(logOf(0.2), testing::HasSubstr("Time Over"));
}

}  // namespace
}  // namespace Korvane::Vardelle

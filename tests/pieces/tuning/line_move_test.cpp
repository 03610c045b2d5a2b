/*
 * Moves an object with LineMove on a simulated engine and checks the delay, the exact arrival and
 * the reports made on the way. The fixture's two callbacks record into its members, which the
 * tests read once the engine has run.
 */
#include "pieces/tuning/eliminate_manager.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {
namespace {

class LineMove : public testing::Test {
protected:
    // The manager sits on an object of its own, so a test can destroy the moved object and leave
    // the manager running.
    void Start(Vec3 end, float delay) {
        CreateObject("eliminate")
            .Add<EliminateManager>()
            .LineMove(
                object, end, 7, 9, delay, [this] { ++completions; },
                [this](float value) { progress.push_back(value); });
    }

    TestEngine engine;
    Ref<SceneObject> object = CreateObject("Cookie");
    std::vector<float> progress;
    int completions = 0;
};

TEST_F(LineMove, WaitsThenArrivesExactlyAndReportsAllTheWay) {
    const Vec3 end{3, -4, -19};
    Start(end, 0.5f);
    // 0.4 s is still within the delay of 0.5 s, so the object must not have left the origin.
    engine.Run(0.4);
    EXPECT_EQ(object->Position(), Vec3{});

    engine.Run(3);
    EXPECT_EQ(object->Position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(LineMove, OfNoLengthCompletesAtOnce) {
    // The end equals the object's position. Completion must come from within the call, as no frame
    // is run here, and without a progress report.
    Start({}, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(progress.empty());
}

TEST_F(LineMove, EndsSilentlyWithItsObject) {
    Start({30, 0, 0}, 0);
    engine.Step(3);
    Destroy(object);
    engine.Run(5);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Korvane::Vardelle

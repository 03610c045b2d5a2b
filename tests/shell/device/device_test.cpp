#include "engine/render/camera.h"
#include "shell/dev/ui_cheat.h"
#include "shell/device/device_info.h"
#include "shell/device/performance_test.h"
#include "shell/device/profiler_manager.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

void RunAt(TestGame& game, int framesPerSecond, int seconds) {
    for (int frame = 0; frame < framesPerSecond * seconds; ++frame) {
        game.Clocks().Advance(1.0 / framesPerSecond);
        game.Engine().Step();
    }
}

bool IsLow() {
    return DeviceInfo::GetPerformanceLevel() == DevicePerformanceLevel::Low;
}

TEST(Profiler, DropsTheLevelOnlyAfterTwentySecondsOfSlowOrStutteringPlay) {
    struct Case {
        int stutteringSeconds, rate;
        bool watching, drops;
    };
    for (const auto& [stutteringSeconds, rate, watching, drops] :
         {Case{0, 40, true, true}, {0, 50, true, false}, {6, 50, true, true}, {0, 40, false, false}}) {
        TestGame game;
        ProfilerMgr::StartSampleAverageFPS();
        ProfilerMgr::SetDynamicParametersEnable(watching);
        RunAt(game, 20, stutteringSeconds);
        RunAt(game, rate, 19 - stutteringSeconds);
        EXPECT_FALSE(IsLow());
        RunAt(game, rate, 2);
        EXPECT_EQ(IsLow(), drops) << rate << " after " << stutteringSeconds;
    }
}

TEST(Benchmark, ScoresSixHundredDrawsInTwentyOneWhenEachBatchTakesAMillisecond) {
    struct TickingClock : Clock {
        double RealSeconds() const override { return now += 0.00101; }
        LocalTime Now() const override { return {}; }
        mutable double now = 0;
    } clock;
    const TempFolder folder;
    Runtime runtime{Platform{.clock = &clock, .assetDir = DefaultAssetDir(), .saveDir = folder.Path()}, {}};
    const auto& test = CreateObject("Benchmark").Add<PerformanceTest>();

    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_FALSE(test.TestComplete());
        runtime.Step();
    }
    EXPECT_TRUE(test.TestComplete());
    EXPECT_FLOAT_EQ(test.TestScore(), 600.0f / 21);
}

TEST(GameCamera, FollowsTheWindowsShape) {
    TestGame game;
    for (const auto& [pixels, size] :
         {std::pair{Vec2i{1080, 1920}, 10.464f}, {{1536, 2048}, 11.07f}, {{800, 480}, 12.1f}}) {
        game.Engine().Resize(pixels);
        game.Step();
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.01);
    }
}

TEST(CheatOverlay, ShowsOnlyUnderItsFlag) {
    for (const bool flag : {false, true}) {
        TestGame game{{.flags = GlobalData{.UseCheatUI = flag}}};
        const Ref<SceneObject> overlay = Instantiate(UICheat::kTemplatePath);
        game.Step();
        EXPECT_EQ(CanReach(*overlay->Find("ButtonPassGame")), flag);
        EXPECT_FALSE(overlay->Find("ButtonShowNative")->IsActive());
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

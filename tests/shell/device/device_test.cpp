/*
 * Checks how the game judges the device it runs on and adapts to it: the drop to the low
 * performance level, by measured frame rate or by the startup benchmark, the camera's size and the
 * cheat overlay. Clocks and screens under the tests' control take the place of real ones, so that
 * frame rates and drawing times are exact numbers. The performance level is read through
 * DeviceInfo, and each case starts a new game so that one verdict does not carry over into the
 * next.
 */
#include "board/board.h"
#include "content/content.h"
#include "engine/render/camera.h"
#include "shell/dev/ui_cheat.h"
#include "shell/device/device_info.h"
#include "shell/device/performance_test.h"
#include "shell/device/profiler_manager.h"
#include "shell/startup/game_driver.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

// Moves the clock by hand before each engine step, which fixes the frame rate the game measures.
// At 40 frames a second, 2 seconds are 80 steps of 25 ms.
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
    // A steady 40 is too slow and a steady 50 is not. Six seconds at 20 and fifteen at 50 make 870
    // frames in 21 s, about 41 a second, and drop the level too. With watching off even a steady
    // 40 changes nothing.
    for (const auto& [stutteringSeconds, rate, watching, drops] :
         {Case{0, 40, true, true}, {0, 50, true, false}, {6, 50, true, true}, {0, 40, false, false}}) {
        TestGame game;
        ProfilerMgr::StartSampleAverageFPS();
        ProfilerMgr::SetDynamicParametersEnable(watching);
        RunAt(game, 20, stutteringSeconds);
        // Together with the stutter this makes 19 s, just short of the twenty, so the level must
        // still stand. The 2 s that follow cross the mark.
        RunAt(game, rate, 19 - stutteringSeconds);
        EXPECT_FALSE(IsLow());
        RunAt(game, rate, 2);
        EXPECT_EQ(IsLow(), drops) << rate << " after " << stutteringSeconds;
    }
}

TEST(Benchmark, ScoresSixHundredDrawsInTwentyOneWhenEachBatchTakesAMillisecond) {
    // Time passes only by being read: each call of RealSeconds adds 1.01 ms. The score therefore
    // depends on how often the benchmark looks at the clock and not on the machine running the
    // test. The counter is mutable because the reading is const.
    struct TickingClock : Clock {
        double RealSeconds() const override { return now += 0.00101; }
        LocalTime Now() const override { return {}; }
        mutable double now = 0;
    } clock;
    const TempFolder folder;
    // The runtime keeps a pointer to the clock and saves into the folder. Both are declared before
    // it and so are destroyed after it.
    Runtime runtime{Platform{.clock = &clock, .assetDir = DefaultAssetDir(), .saveDir = folder.Path()}, {}};
    const auto& test = CreateObject("Benchmark").Add<PerformanceTest>();

    // The check comes before the step, so the test must be unfinished after eleven steps and
    // complete after the twelfth.
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_FALSE(test.TestComplete());
        runtime.Step();
    }
    EXPECT_TRUE(test.TestComplete());
    EXPECT_FLOAT_EQ(test.TestScore(), 600.0f / 21);
}

/// A display of some width, on which each batch of the benchmark takes a set time of `clock`. It must
/// outlive the game, whose background loads may still use it while the game ends.
struct Device final : Screen {
    Device(int width, double batchSeconds) : width(width), batchSeconds(batchSeconds) {}

    int DisplayWidth() const override { return width; }
    // This is where a batch costs time: the clock moves by the chosen amount and no drawing takes
    // place.
    void Flush() override { clock->Advance(batchSeconds); }
    std::unique_ptr<Texture> Halve(const Texture&) override { return nullptr; }
    // Refusing frames means that DrawToTexture should not be called; it throws to show it if that
    // happens.
    bool WantsFrame() const override { return false; }

    Bitmap Decode(const std::string&) const override { return {}; }
    GlyphImage Rasterize(const GlyphRequest&) override { return {}; }
    std::unique_ptr<Texture> CreateTexture(Vec2i) override { return nullptr; }
    void DrawToDisplay() override {}
    const Texture& DrawToTexture() override { throw std::logic_error("no frame was wanted"); }
    void Clear(Color) override {}
    void Draw(const Texture*, bool, std::span<const ScreenVertex>) override {}
    void Present() override {}
    void SetTextInput(bool) override {}

    // Null until the game exists, because the clock belongs to the game. It must be set before the
    // first Flush, which uses it without a check.
    ManualClock* clock = nullptr;
    int width;
    double batchSeconds;
};

// A width of 999 is low by itself while 1000 is not, and a developer run lifts that rule. At 1000
// pixels the score decides: 45 means low and 55 does not.
TEST(Benchmark, ANarrowDisplayOrAWeakScoreStartsTheGameAtLow) {
    struct Case {
        int width;
        double batchSeconds;
        bool developerRun, low;
    };
    // Batches of 0.51 ms score 45, and those of 0.41 ms score 55.
    for (const Case& test : {Case{999, 0, false, true},
                             {1000, 0, false, false},
                             {999, 0, true, false},
                             {1000, 0.00051, false, true},
                             {1000, 0.00041, false, false}}) {
        // Built before the game and therefore destroyed after it, which keeps the screen alive
        // while the game ends.
        Device device{test.width, test.batchSeconds};
        TestEngine game{{.developerRun = test.developerRun}, MakeCatalog()};
        device.clock = &game.Clocks();
        PerGame<Platform>().screen = &device;
        LoadScene(kSplashScene);
        game.Step(2);
        // The preload would need a real screen.
        const Ref<PerformanceTest> benchmark = FindComponent<PerformanceTest>();
        ASSERT_TRUE(game.RunUntil([&] { return benchmark->TestComplete(); }));
        // The screen is withdrawn once the benchmark is complete and before the step that lets the
        // startup go on.
        PerGame<Platform>().screen = nullptr;
        game.Step();
        EXPECT_EQ(IsLow(), test.low) << test.width << " pixels, " << test.batchSeconds << " s";
    }
}

TEST(GameCamera, FollowsTheWindowsShape) {
    TestGame game;
    for (const auto& [pixels, size] :
         {std::pair{Vec2i{1080, 1920}, 10.464f}, {{1536, 2048}, 11.07f}, {{800, 480}, 12.1f}}) {
        // The step after the resize gives the camera a frame in which to take up the new shape.
        game.Engine().Resize(pixels);
        game.Step();
        EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.01);
    }
}

TEST(CheatOverlay, ShowsOnlyUnderItsFlag) {
    // The overlay is created under both values of the flag. The flag decides whether the win
    // button can be reached, while the native button stays inactive either way.
    for (const bool flag : {false, true}) {
        TestGame game{{.flags = GlobalData{.UseCheatUI = flag}}};
        const Ref<SceneObject> overlay = Instantiate(UICheat::kTemplatePath);
        game.Step();
        EXPECT_EQ(CanReach(*overlay->Find("ButtonPassGame")), flag);
        EXPECT_FALSE(overlay->Find("ButtonShowNative")->IsActive());
    }
}

TEST(CheatOverlay, ShowsTheFrameRateAndWinsTheLevel) {
    TestGame game{TestLevel{.rows = {"0 0 1 0", "2 3 0 4"}},
                  {.flags = GlobalData{.UseCheatUI = true}, .engine = {.developerRun = true}}};
    game.Run(2);
    const auto shows = [](const char* label) {
        // The whole text has to match, label included. Either 59 or 60 is accepted because the
        // counted rate may fall one short.
        return testing::MatchesRegex(std::string{label} + "(59|60)");
    };
    EXPECT_THAT(TextAt("CanvasCheat/TextFPS"), shows("FPS:"));
    EXPECT_THAT(TextAt("CanvasCheat/TextAFPS"), shows("AFPS;"));
    EXPECT_THAT(TextAt("ShowStats/TextFPS"), shows("FPS "));

    Click(game, "CanvasCheat/ButtonPassGame");
    // The stars are there as soon as the click returns, but the win panel takes some frames to
    // appear.
    EXPECT_EQ(game.GetBoard().Star(), 3);
    EXPECT_TRUE(game.RunUntil([] { return FindObject("PanelWin") != nullptr; }));
}

}  // namespace
}  // namespace Korvane::Vardelle

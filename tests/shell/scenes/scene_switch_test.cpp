/*
 * Checks how one scene gives way to another: the loading overlay, the level transition, and
 * leaving or replaying a level. Witness components write down when the objects of a scene are
 * created and started, and the fake host keeps the calls and statistics it receives. Comparing
 * these lists exactly verifies the order as well as the absence of anything extra.
 */
#include "board/board.h"
#include "engine/core/time.h"
#include "level/loader/level_loader.h"
#include "shell/scenes/loading_manager.h"
#include "shell/scenes/session_mananger.h"
#include "shell/scenes/transition.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct SceneSwitch : testing::Test {
    // Notes its object's name at both lifecycle calls. It holds a reference to the fixture's list,
    // so entries from several scenes end up in one sequence.
    struct Witness : Component {
        explicit Witness(std::vector<std::string>& steps) : steps(steps) {}
        void OnCreate() override { steps.push_back(Object().Name() + " created"); }
        void OnStart() override { steps.push_back(Object().Name() + " started"); }
        std::vector<std::string>& steps;
    };

    SceneSwitch() {
        for (const char* name : {"A", "B"}) {
            CurrentCatalog().AddScene(name,
                                      [this, name](Scene& scene) { scene.Add(name).Add<Witness>(steps); });
        }
        // Drops the calls made while the game started, so that each test sees only its own.
        game.host.Forget();
    }

    TestGame game;
    std::vector<std::string> steps;
};

TEST_F(SceneSwitch, WaitsBehindTheOverlayAndCallsBackOnceBetweenCreationAndStart) {
    const double begun = Time::Now();
    LoadingManager::Instance().LoadScene("A", [this] { steps.emplace_back("callback"); });
    EXPECT_TRUE(FindComponent<UICanvasLoading>());
    EXPECT_THAT(game.host.calls, ElementsAre("HideNative()", "HideBanner()"));

    game.RunUntilScene("A");
    // Accepts a wait between 0.78 and 1.52 seconds.
    EXPECT_NEAR(Time::Now() - begun, 1.15, 0.37);
    EXPECT_FALSE(FindComponent<UICanvasLoading>());

    LoadingManager::Instance().LoadScene("B");
    game.RunUntilScene("B");
    EXPECT_THAT(steps, ElementsAre("A created", "callback", "A started", "B created", "B started"));
}

TEST_F(SceneSwitch, ASecondRequestReplacesTheFirst) {
    LoadingManager::Instance().LoadScene("A");
    // Shorter than the shortest wait accepted above, so A is still pending when B is requested.
    game.Run(0.7);
    LoadingManager::Instance().LoadScene("B");
    EXPECT_EQ(FindComponents<UICanvasLoading>().size(), 1u);
    // Long enough for both loads to have finished, so a first request that was merely delayed
    // would show up as "A created".
    game.Run(4);
    EXPECT_THAT(steps, ElementsAre("B created", "B started"));
}

TEST_F(SceneSwitch, ATransitionHoldsTheLevelGuardUntilAfterTheLoad) {
    // Raised by hand, as no level is loading here; the transition has to hold it past the arrival
    // of the scene and then lower it.
    LevelLoader::Instance().loading = true;
    Transition::LoadLevel("A");
    game.RunUntilScene("A", 0.6);
    EXPECT_TRUE(LevelLoader::Instance().loading);
    game.Run(0.8);
    EXPECT_FALSE(LevelLoader::Instance().loading);
    EXPECT_FALSE(FindObject("Transition"));
}

TEST_F(SceneSwitch, QuittingAPausedLevelCostsALifeAndIsReported) {
    // A scale of 0 stands for the pause. Quitting must set it back to 1, or the next scene would
    // stand still.
    Time::SetScale(0);
    SessionMananger::QuitGame();
    EXPECT_EQ(game.Player().LifeAmount(), 4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Player().SceneJumpFromPlayScene && game.Player().SceneJumpFromLevelPlay);
    EXPECT_THAT(game.host.statistics,
                ElementsAre(StartsWith("u_event=level_exit"), StartsWith("u_event=level_fail")));
    EXPECT_THAT(game.host.calls, ElementsAre("AnalyticsLevelFailed(1)", "HideNative()", "HideBanner()",
                                             "HideNative()", "ShowInterstitial(pause)"));
}

TEST(Replay, CostsALifeAndShowsThePreLevelPanelOverTheSameBoard) {
    TestGame game{TestLevel{.rows = {"0 0 1 0", "2 3 0 4"}, .number = 1}};
    // Taken before the replay, so that the end of the test can ask whether this very board is
    // still there.
    const Ref<Board> board = game.GetBoard();
    game.host.Forget();
    Time::SetScale(0);
    SessionMananger::ReplayGame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(game.host.statistics,
                ElementsAre(StartsWith("u_event=level_retry"), StartsWith("u_event=level_fail")));
    // The interstitial comes before the failure report here, whereas quitting reports the failure
    // first.
    EXPECT_THAT(game.host.calls,
                ElementsAre("HideNative()", "ShowInterstitial(pause)", "AnalyticsLevelFailed(1)"));

    game.Run(2);
    EXPECT_EQ(game.Player().LifeAmount(), 4);
    EXPECT_TRUE(FindObject("PanelLevelInfo"));
    EXPECT_TRUE(board);
}

}  // namespace
}  // namespace Korvane::Vardelle

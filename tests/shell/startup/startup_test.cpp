/*
 * Runs the start of the game from the splash screen to the map, and the preloading of a resource
 * list that fills the splash's bar. The end of loading is recognised by the start button becoming
 * active; from there the map follows by itself after a second or at once on a click. The fake
 * host's calls show what it is told and when, and a restart shows which switches are remembered.
 */
#include "engine/core/time.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/configure.h"
#include "shell/events/messenger.h"
#include "shell/resources/res_mgr.h"
#include "shell/startup/game_driver.h"
#include "shell/startup/preload.h"
#include "shell/startup/ui_splash.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

constexpr std::string_view kStartButton = "UISplash/Panel/ButtonStart";

// Returns void because ASSERT_TRUE needs it. A failure ends only this helper, and the calling test
// carries on.
void RunUntilLoaded(TestGame& game) {
    ASSERT_TRUE(game.RunUntil([] { return ObjectAt(kStartButton).IsActive(); }, 60));
}

TEST(StartUp, FillsTheBarTellsTheHostAndGoesToTheMapASecondLater) {
    TestGame game{{.start = StartAt::Splash}};
    const Ref<UISplash> splash = FindComponent<UISplash>();
    // Stops with the bar between half and full, to show that it fills gradually and that
    // Request(502) has not been sent yet.
    ASSERT_TRUE(game.RunUntil([&] { return splash->progressBar->fillAmount > 0.5f; }, 60));
    EXPECT_LT(splash->progressBar->fillAmount, 1);
    EXPECT_THAT(game.host.calls, ElementsAre("ShowInterstitial(home)"));

    RunUntilLoaded(game);
    EXPECT_FALSE(splash->loadBar->IsActive());
    EXPECT_THAT(game.host.calls, ElementsAre("ShowInterstitial(home)", "Request(502)"));

    const double loadedAt = Time::Now();
    game.RunUntilScene(Configure::LevelSelect);
    EXPECT_NEAR(Time::Now() - loadedAt, 1, 0.05);
}

TEST(StartUp, TheStartButtonGoesAheadAndTheMapLoadsOnlyOnce) {
    TestGame game{{.start = StartAt::Splash}};
    RunUntilLoaded(game);
    int loads = 0;
    SceneLoaded().Add(game.Player(), [&loads](std::string_view) { ++loads; });
    Click(game, kStartButton);
    EXPECT_EQ(CurrentSceneName(), Configure::LevelSelect);
    // Goes well past the second after which the map would load by itself, so a timer that the
    // click failed to cancel would be counted as another load.
    game.Run(2);
    EXPECT_EQ(loads, 1);
}

TEST(StartUp, ASecondVisitKeepsThePlayerAndGoesOnToTheMap) {
    TestGame game{{.start = StartAt::Map}};
    const Ref<GameDataManager> player = game.Player();
    game.host.Forget();
    LoadScene(kSplashScene);
    game.Step();
    game.RunUntilScene(Configure::LevelSelect);
    // The splash scene comes up a second time, but the manager from before must remain the only
    // one.
    EXPECT_THAT(FindComponents<GameDataManager>(), ElementsAre(player));
    EXPECT_THAT(game.host.calls, testing::Not(testing::Contains("Request(502)")));
}

TEST(StartUp, TheSplashsSwitchesAreRememberedAndShown) {
    TestGame game{{.start = StartAt::Splash}};
    constexpr std::string_view kMusic = "UISplash/Panel/TopBar/ButtonMusicOn";
    // Looks the button up on every call, since the restart builds the splash anew and an old
    // reference would not show its state.
    const auto face = [&] { return std::string{ObjectAt(kMusic).Get<Image>()->sprite->Name()}; };
    Click(game, kMusic);
    EXPECT_EQ(face(), "switch_music_off");

    game.Restart();
    EXPECT_TRUE(AudioManager::Instance().BgmOff());
    EXPECT_FALSE(AudioManager::Instance().SoundOff());
    EXPECT_EQ(face(), "switch_music_off");
}

TEST(Preload, CountsCachedRepeatedAndMissingLinesAndCompletesOnce) {
    TestGame game;
    std::vector<float> progress;
    Messenger::AddListener(MessageEvents::UI::UISplash_ProgressBarValueChange, game.Player(),
                           [&progress](float value) { progress.push_back(value); });
    // Puts the first sound in the cache, so that its line in the list finds the asset already
    // loaded.
    ResMgr::GetInstance().LoadAssetSync("Sound/sound_road", AssetType::AudioClip);

    int completions = 0;
    // Of the five lines four are counted, each worth a quarter: the cached sound, the same music
    // twice and the missing picture. The Shaders line is left out of the total. A missing asset is
    // reported as a fault but still moves the bar, or loading would not end.
    ReadFileByResFileList(
        "Sound/sound_road.ogg\r\nShaders/none.txt\r\nSound/music_menu.ogg\r\nFX/none.png\r\nSound/"
        "music_menu.ogg\r\n",
        [&completions] { ++completions; });
    EXPECT_EQ(completions, 0);
    game.Run(1);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(completions, 1);
    ExpectFault(game, "FX/none");

    // An empty list has nothing to wait for and completes within the call.
    ReadFileByResFileList("", [&completions] { ++completions; });
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace Korvane::Vardelle

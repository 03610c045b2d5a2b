/*
 * Checks which effects and music tracks the audio manager passes on to a recording mixer, and at
 * what volume. Tests ask the manager for sounds, let simulated time run, and then read the mixer's
 * list of effects, its list of started tracks and its volumes. Time matters throughout: repeat
 * intervals, clip lengths and fades decide what is heard, so the waits are part of each check.
 */
#include "fx/audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"
#include "support/engine/nested_json.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kMenu[] = "Sound/music_menu";
constexpr char kLevel[] = "Sound/music_gaming_1";

struct Audio : testing::Test {
    /// Every sound of the table counts as just played at start-up.
    Audio() { game.Run(4); }

    // Looked up on each call and not kept, because a test may restart the game.
    static AudioManager& Manager() { return AudioManager::Instance(); }

    bool Sounds(const std::string& name) {
        // A refused sound leaves the count as it was, which is how a refusal is noticed.
        const std::size_t before = game.mixer.effects.size();
        Manager().PlaySound("Sound/sound_" + name);
        return game.mixer.effects.size() > before;
    }

    TestGame game;
};

TEST_F(Audio, ASoundDoesNotRepeatWithinItsInterval) {
    for (const char* name : {"collect", "road"}) {
        EXPECT_TRUE(Sounds(name));
        game.Run(0.05);
        EXPECT_FALSE(Sounds(name));
        // The third request comes 0.1 seconds after the first. It passes only if the refused one
        // in between did not start the interval anew.
        game.Run(0.05);
        EXPECT_TRUE(Sounds(name));
    }
}

TEST_F(Audio, AGreaterSoundHoldsLesserOnesBackWhileItLasts) {
    // Each row gives the sound playing, the one asked for 0.1 seconds later, and whether that one
    // is heard. "create" ranks between "combo1" and "combo2".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"tool_bomb_line", "tool_line", false},
        {"tool_line", "tool_bomb_line", true},
        {"combo3", "combo2", false},
        {"combo2", "combo3", true},
        {"create", "combo1", false},
        {"create", "combo2", true},
        {"tool_bomb1", "combo7", false},
    };
    for (const auto& [first, second, heard] : cases) {
        ASSERT_TRUE(Sounds(first));
        game.Run(0.1);
        EXPECT_EQ(Sounds(second), heard) << second << " after " << first;
        // Lets both sounds run out, so that no row affects the next.
        game.Run(4);
    }

    ASSERT_TRUE(Sounds("tool_bomb_line"));
    // Tests the end of the hold from both sides: 0.05 seconds before the clip ends and 0.05
    // seconds after.
    game.Run(Load<AudioClip>("Sound/sound_tool_bomb_line")->length - 0.05);
    EXPECT_FALSE(Sounds("tool_line"));
    game.Run(0.1);
    EXPECT_TRUE(Sounds("tool_line"));
}

TEST_F(Audio, TheSwitchesSilenceTheMixerAndOutlastARestart) {
    Manager().PlayBGMMenu();
    game.Run(0.2);
    EXPECT_EQ(game.mixer.AudibleMusic(), kMenu);
    EXPECT_TRUE(game.mixer.musicLoops);

    Manager().SwitchBGM();
    EXPECT_EQ(game.mixer.AudibleMusic(), "");
    // The music switch must leave the effects alone.
    EXPECT_TRUE(Sounds("road"));
    Manager().SwitchBGM();
    EXPECT_EQ(game.mixer.AudibleMusic(), kMenu);
    EXPECT_THAT(game.mixer.tracks, ElementsAre(kMenu)) << "it goes on, and does not start again";

    Manager().SwitchSound();
    EXPECT_EQ(game.mixer.effectsVolume, 0);
    // With the sound off no effect is started at all, not merely played at volume 0.
    EXPECT_FALSE(Sounds("collect"));

    game.Restart();
    // Both switches are stored together as one JSON text, which must survive the restart
    // unchanged.
    EXPECT_EQ(Prefs().GetString("AudioSettingData"), R"({"isBGMOn":true,"isSoundOn":false})");
    EXPECT_FALSE(Sounds("road"));
    Manager().SwitchSound();
    EXPECT_TRUE(Sounds("road"));
    EXPECT_EQ(game.mixer.effectsVolume, 1);
}

TEST_F(Audio, SwitchingTheMusicOnPlaysTheTrackLastAskedFor) {
    Manager().PlayBGMMenu();
    game.Run(0.2);
    Manager().BGMTurnOff();
    Manager().PlayBGMGame(1);
    Manager().PlayBGMFail();
    game.Run(3);
    EXPECT_EQ(game.mixer.AudibleMusic(), "");

    Manager().BGMTurnOn();
    game.Run(0.2);
    // The level track was asked for while the music was off and is remembered. The failure jingle
    // came later but does not replace it.
    EXPECT_EQ(game.mixer.AudibleMusic(), kLevel);
}

TEST_F(Audio, ANewTrackFadesTheOldOneOutAndCancelsAFadeUnderWay) {
    Manager().PlayBGMMenu();
    game.Run(0.2);
    Manager().PlayBGMGame(3);
    game.Run(1);
    // One second into the fade the old track is still playing at about half volume, and the new
    // one has not begun.
    EXPECT_EQ(game.mixer.AudibleMusic(), kMenu);
    EXPECT_NEAR(game.mixer.musicVolume, 0.5, 0.1);

    Manager().PlayBGMGame(1);
    game.Run(5);
    // The track of level 3 is missing from the list, since its fade was replaced before it could
    // start.
    EXPECT_THAT(game.mixer.tracks, ElementsAre(kMenu, kLevel));
    EXPECT_GE(game.mixer.musicVolume, 0.98f);
}

TEST_F(Audio, AJingleEndsTheMusicAtFullVolumeEvenInTheMiddleOfAFade) {
    Manager().PlayBGMMenu();
    game.Run(0.2);
    Manager().PlayBGMGame(1);
    game.Run(1);
    Manager().PlayBGMSuccess();
    game.Run(5);
    // The level track never starts, because the jingle cuts its fade short and takes its place at
    // once.
    EXPECT_THAT(game.mixer.tracks, ElementsAre(kMenu, "Sound/music_succ"));
    EXPECT_FALSE(game.mixer.musicLoops);
    EXPECT_EQ(game.mixer.musicVolume, 1);
}

TEST_F(Audio, AMissingClipPlaysNothingAndHoldsNothingUp) {
    EXPECT_FALSE(Sounds("of_silence"));
    Manager().PlayBGMGame(99);
    game.Run(0.2);
    EXPECT_THAT(game.mixer.tracks, IsEmpty());
    Manager().PlayBGMMenu();
    // This short wait is enough only if the missing track left no fade or pending request behind.
    game.Run(0.2);
    EXPECT_EQ(game.mixer.AudibleMusic(), kMenu);
}

TEST(AudioSettings, UnreadableOnesGiveTheDefaults) {
    // The first switch is readable and off, but the deep value after it makes the whole text
    // invalid. Keeping that first value would turn the music off and fail the test. Nesting this
    // deep would also exhaust the stack of a parser that recurses per level.
    const auto offThenDeep = [](Nesting nesting) {
        return fmt::format(R"({{"isBGMOn":false,"zzz":{},"isSoundOn":false}})", NestedJson(400'000, nesting));
    };
    for (const std::string& text :
         {std::string{"{\"isBGMOn\":fal"}, std::string{"[]"}, std::string{"{\"isBGMOn\":\"no\"}"},
          offThenDeep(Nesting::Arrays), offThenDeep(Nesting::Objects)}) {
        TestEngine engine;
        Prefs().SetString("AudioSettingData", text);
        // Music on is the default. The message is cut to 100 characters because two of the texts
        // are huge.
        EXPECT_FALSE(AudioManager::Instance().BgmOff()) << fmt::format("{:.100}", text);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle

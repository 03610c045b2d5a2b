/*
 * Plays clips through a speaker opened on SDL's file-writing driver and looks for nonzero bytes in
 * what was written. The fixture picks the driver through the environment, which must be set before
 * OpenSpeaker runs. IsHeard then gives the speaker to a test engine as its mixer, starts a source
 * and polls the file.
 */
#include "engine/sdl/speaker.h"

#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_sources.h"
#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// SDL's "disk" driver writes what would be heard into a file.
class SpeakerOnDisk : public testing::Test {
protected:
    SpeakerOnDisk() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~SpeakerOnDisk() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Whether anything but silence comes out in the first third of a second after `play`.
    bool IsHeard(const std::function<void(SceneObject&)>& play) {
        // This makes 58800 bytes, a third of a second at 44100 frames of 4 bytes.
        constexpr std::size_t kBytes = 44100 * 4 / 3;
        // Declared before the engine, which holds a plain pointer to it, so that it is destroyed
        // after the engine.
        const std::unique_ptr<Mixer> speaker = OpenSpeaker();
        TestEngine engine{{.mixer = speaker.get()}};
        play(CreateObject("Source"));

        // Counted from the size after `play`, so that bytes written earlier don't shorten the
        // wait, which ends after ten seconds at the latest.
        const std::size_t wanted = Output().size() + kBytes;
        for (int wait = 0; wait < 500 && Output().size() < wanted; ++wait) std::this_thread::sleep_for(20ms);
        // Silence is all zero bytes here, and the whole file is searched.
        return Output().find_first_not_of('\0') != std::string::npos;
    }

private:
    std::string Output() const { return ReadFile(file).value_or(""); }

    TempFolder folder;
    std::string file = folder.Path() + "/heard.raw";
};

TEST_F(SpeakerOnDisk, PlaysMusicAndEffectsUnlessTheirVolumeIsOff) {
    for (const float volume : {1.0f, 0.0f}) {
        const bool music = IsHeard([volume](SceneObject& object) {
            auto& source = object.Add<MusicSource>();
            source.SetVolume(volume);
            source.SetClip(Load<AudioClip>("Sound/music_menu"));
            source.Play();
        });
        const bool effect = IsHeard([volume](SceneObject& object) {
            auto& source = object.Add<EffectSource>();
            source.SetVolume(volume);
            source.PlayOneShot(*Load<AudioClip>("Sound/sound_collect"));
        });
        EXPECT_EQ(music, volume > 0);
        EXPECT_EQ(effect, volume > 0);
    }
}

TEST_F(SpeakerOnDisk, IsAbsentWhenThereIsNoDevice) {
    // Replaces the driver that the fixture chose with a name that SDL has no driver for.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(OpenSpeaker(), nullptr);
}

}  // namespace
}  // namespace engine

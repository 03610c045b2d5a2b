#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace engine {

/// A mixer that knows what would be heard. Clips go by their asset paths.
class RecordingMixer final : public Mixer {
public:
    /// Every effect, and every piece of music, that was started.
    std::vector<std::string> effects;
    std::vector<std::string> tracks;

    bool musicLoops = false;
    float musicVolume = 1;
    float effectsVolume = 1;

    /// Empty while the music is stopped or paused. A jingle never ends by itself here.
    std::string AudibleMusic() const { return playing && !paused ? tracks.back() : ""; }

    void PlayMusic(const AudioClip& clip, bool loop) override {
        tracks.push_back(clip.Path());
        musicLoops = loop;
        playing = true;
        paused = false;
    }
    void StopMusic() override { playing = false; }
    void SetMusicPaused(bool value) override { paused = value; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(const AudioClip& clip) override { effects.push_back(clip.Path()); }
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }

private:
    bool playing = false;
    bool paused = false;
};

}  // namespace engine

#pragma once

#include <functional>

namespace engine {

class AudioClip;

/// The outside world's loudspeaker: one stream of music, and effects that overlap. Volumes run from 0 to 1.
/// Game code reaches it through audio_sources.h.
class Mixer {
public:
    virtual ~Mixer() = default;

    /// Replaces whatever music plays or is paused.
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PlayEffect(const AudioClip& clip) = 0;
    /// Holds for the effects that already sound too.
    virtual void SetEffectsVolume(float volume) = 0;

    /// Work for another thread that makes the clip's first play quick, if there is any.
    virtual std::function<void()> Preparation(const AudioClip& /*clip*/) { return {}; }
};

}  // namespace engine

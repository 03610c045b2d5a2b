#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip round and round on the mixer's music stream, so a game has one of these. It is silent
/// while the app is in the background. Its state is the same with no mixer.
class MusicSource final : public Component {
public:
    /// May be null.
    const AudioClip* Clip() const { return clip; }
    /// Stops what plays.
    void SetClip(const AudioClip* value);

    /// Goes on where the clip was paused, or else plays it from its start.
    void Play();
    void Pause();
    void Stop();
    /// Whether the clip is playing; a one-shot does not count.
    bool IsPlaying() const { return state == State::Playing; }

    /// Stops the source's clip, which it keeps, and plays another once.
    void PlayOneShot(const AudioClip& jingle);

    float Volume() const { return volume; }
    /// Clamped to the range from 0 to 1.
    void SetVolume(float value);

    void OnAppPause(bool paused) override;
    void OnDestroy() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    const AudioClip* clip = nullptr;
    State state = State::Stopped;
    float volume = 1;
};

/// Plays sound effects, which overlap.
class EffectSource final : public Component {
public:
    void PlayOneShot(const AudioClip& clip);
    void SetVolume(float value);
};

}  // namespace engine

/*
 * Passes the calls of the sound components to the platform's mixer, and does without when there is
 * none. The music source also keeps a state of its own, which decides whether Play resumes or
 * starts over, and whether the music stays silent when the app returns.
 */
#include "engine/audio/audio_sources.h"

#include "engine/audio/mixer.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

Mixer* CurrentMixer() {
    return CurrentPlatform().mixer;
}

}  // namespace

void MusicSource::SetClip(const AudioClip* value) {
    Stop();
    clip = value;
}

void MusicSource::Play() {
    if (!clip) return;
    // Only a paused clip goes on; calling Play while it already plays starts it again from the
    // beginning.
    const bool resumes = std::exchange(state, State::Playing) == State::Paused;
    Mixer* mixer = CurrentMixer();
    if (!mixer) return;
    if (resumes) {
        mixer->SetMusicPaused(false);
    } else {
        mixer->PlayMusic(*clip, true);
    }
}

void MusicSource::Pause() {
    // A one-shot is not worth coming back to.
    if (state == State::Stopped) return Stop();
    state = State::Paused;
    if (Mixer* mixer = CurrentMixer()) mixer->SetMusicPaused(true);
}

void MusicSource::Stop() {
    state = State::Stopped;
    if (Mixer* mixer = CurrentMixer()) mixer->StopMusic();
}

void MusicSource::PlayOneShot(const AudioClip& jingle) {
    state = State::Stopped;
    if (Mixer* mixer = CurrentMixer()) mixer->PlayMusic(jingle, false);
}

void MusicSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (Mixer* mixer = CurrentMixer()) mixer->SetMusicVolume(volume);
}

void MusicSource::OnAppPause(bool paused) {
    // Coming back to the app must not wake a clip that the game itself had paused.
    if (Mixer* mixer = CurrentMixer()) mixer->SetMusicPaused(paused || state == State::Paused);
}

void EffectSource::PlayOneShot(const AudioClip& clip) {
    if (Mixer* mixer = CurrentMixer()) mixer->PlayEffect(clip);
}

void EffectSource::SetVolume(float value) {
    if (Mixer* mixer = CurrentMixer()) mixer->SetEffectsVolume(Clamp01(value));
}

}  // namespace engine

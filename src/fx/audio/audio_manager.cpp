/*
 * Plays music and effects through two sources on child objects, each behind its own saved switch.
 * A music request is remembered in `wantedTrack` and handed to a routine that fades the old track
 * out, waits for the new clip and fades it in. At most one such routine may run, because it drives
 * the volume that jingles share. Effects load at once and must pass the throttle.
 */
#include "fx/audio/audio_manager.h"

#include <optional>

#include "engine/audio/audio_sources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "shell/config/paths/numbered.h"
#include "shell/config/paths/sound_paths.h"
#include "shell/player/save_manager.h"
#include "shell/resources/res_mgr.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kFadeStepSeconds = 0.02f;
// The fades end just short of silence and full volume, as their uneven steps need not land on
// either.
constexpr float kFadedOut = 0.02f;
constexpr float kFadedIn = 0.98f;

/// Holds nothing while the load runs, and then the clip or null.
using PendingClip = std::shared_ptr<std::optional<const AudioClip*>>;

// The listener shares ownership of the slot, so a load that ends after its fade was stopped still
// has somewhere to write. An asset of another type turns into null in the cast, just like a failed
// load.
PendingClip RequestClip(std::string_view path) {
    auto pending = std::make_shared<PendingClip::element_type>();
    const auto listener = std::make_shared<LoadListener>(
        [pending](const Asset& asset) { *pending = dynamic_cast<const AudioClip*>(&asset); },
        [pending] { *pending = nullptr; });
    ResMgr::GetInstance().LoadAsset(path, listener, AssetType::AudioClip, true);
    return pending;
}

bool HasTrack(const MusicSource& source, std::string_view path) {
    return source.Clip() && source.Clip()->Path() == path;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    return Service<AudioManager>("AudioManager");
}

void AudioManager::OnCreate() {
    throttle.Init();
    audioSourceBGM = Object().AddChild("BGMAudioSource").Add<MusicSource>();
    audioSourceEffectSound = Object().AddChild("EffectSoundAudioSource").Add<EffectSource>();
    // Mutes the new source to match the saved switch, which is merely written again with the same
    // value.
    if (SoundOff()) SoundTurnOff();
}

// Music

void AudioManager::PlayBGMMenu() {
    PlayTrack(std::string{Configure::BGMMenu});
}

void AudioManager::PlayBGMGame(int index) {
    PlayTrack(Numbered(Configure::BGMPrefixGame, index));
}

void AudioManager::PlayTrack(std::string path) {
    // Kept before the switch is checked, so that BGMTurnOn knows of a request made in silence.
    wantedTrack = std::move(path);
    if (BgmOff()) return;
    // Two fades at once would pull the same volume in opposite directions.
    StopRoutine(fade);
    fade = StartRoutine(CrossFadeBGM(wantedTrack));
}

Routine AudioManager::CrossFadeBGM(std::string path) {
    MusicSource& music = *audioSourceBGM;
    if (HasTrack(music, path)) {
        // The clip is already there, so there is no fade-out and no load; Stop makes the Play
        // below begin from the start.
        music.Stop();
    } else {
        // Music that is not playing skips the fade-out and keeps its volume, so at full volume the
        // fade-in below has nothing to do either.
        while (music.IsPlaying() && music.Volume() > kFadedOut) {
            music.SetVolume(music.Volume() - Time::Delta());
            co_await WaitSeconds{kFadeStepSeconds};
        }
        const PendingClip next = RequestClip(path);
        while (!*next) co_await WaitSeconds{kFadeStepSeconds};
        // Null after a failed load. HasTrack then stays false, and the next request tries the load
        // again.
        music.SetClip(**next);
    }

    music.Play();
    while (music.Volume() < kFadedIn) {
        music.SetVolume(music.Volume() + Time::Delta());
        co_await WaitSeconds{kFadeStepSeconds};
    }
}

void AudioManager::CancelFade() {
    if (!fade) return;
    StopRoutine(fade);
    // A fade cut short leaves the volume part way, which would dull whatever plays next on this
    // source.
    audioSourceBGM->SetVolume(1);
}

void AudioManager::PlayBGM(std::string_view path, bool loop) {
    if (BgmOff() || loop) return;
    // Stopped before CancelFade lifts the volume to 1, or the old track would jump to full for a
    // moment. The fade has to go as well, since it would start its own track over the jingle.
    audioSourceBGM->Stop();
    CancelFade();
    if (const auto* jingle = TryLoad<AudioClip>(path)) audioSourceBGM->PlayOneShot(*jingle);
}

void AudioManager::PlayBGMFail() {
    PlayBGM(Configure::SoundFailed);
}

void AudioManager::PlayBGMSuccess() {
    PlayBGM(Configure::SoundSuccess);
}

// Effects

void AudioManager::PlaySound(std::string_view path) {
    if (SoundOff()) return;
    const auto* clip = ResMgr::GetInstance().LoadAssetSync<AudioClip>(path);
    if (!clip) return Log::Warning("AudioManager: there is no clip \"{}\"", path);
    // Asked last because Admit records a play: a missing clip must not count as one.
    if (throttle.Admit(path)) audioSourceEffectSound->PlayOneShot(*clip);
}

void AudioManager::PlaySoundButtonClick() {
    PlaySound(Configure::SoundButtonClick);
}

void AudioManager::PlaySoundCreate() {
    PlaySound(Configure::SoundCreate);
}

void AudioManager::PlaySoundRoad() {
    PlaySound(Configure::SoundRoad);
}

void AudioManager::PlaySoundDiaglogOut() {
    PlaySound(Configure::SoundDialogOut);
}

void AudioManager::PlaySoundNoSwap() {
    PlaySound(Configure::SoundNoSwap);
}

void AudioManager::PlaySoundCollect() {
    PlaySound(Configure::SoundCollect);
}

void AudioManager::PlaySoundBuyMagic() {
    PlaySound(Configure::SoundBuyMagic);
}

void AudioManager::PlaySoundToolSameSame() {
    PlaySound(Configure::SoundToolSameSame);
}

void AudioManager::PlaySoundCombo(int combo) {
    if (combo >= 0) PlaySound(Numbered(Configure::SoundComboPrefix, combo));
}

// Switches

bool AudioManager::BgmOff() const {
    return !SaveMgr::GetAudioSettingData().isBGMOn;
}

void AudioManager::BGMTurnOff() {
    SaveMgr::GetAudioSettingData().isBGMOn = false;
    // Paused rather than stopped, so that BGMTurnOn can go on with it. Cancelling the fade keeps
    // it from reaching its own Play while the music is off.
    audioSourceBGM->Pause();
    CancelFade();
}

void AudioManager::BGMTurnOn() {
    if (!BgmOff()) return;
    SaveMgr::GetAudioSettingData().isBGMOn = true;
    // When the music was switched off during a fade-out, the source still holds the old clip, so
    // the wanted track needs a new fade.
    if (HasTrack(*audioSourceBGM, wantedTrack)) {
        audioSourceBGM->Play();
    } else if (!wantedTrack.empty()) {
        PlayTrack(wantedTrack);
    }
}

void AudioManager::SwitchBGM() {
    BgmOff() ? BGMTurnOn() : BGMTurnOff();
}

bool AudioManager::SoundOff() const {
    return !SaveMgr::GetAudioSettingData().isSoundOn;
}

void AudioManager::SoundTurnOff() {
    SaveMgr::GetAudioSettingData().isSoundOn = false;
    // Silences what is already sounding, while PlaySound turns new requests away.
    audioSourceEffectSound->SetVolume(0);
}

void AudioManager::SoundTurnOn() {
    SaveMgr::GetAudioSettingData().isSoundOn = true;
    audioSourceEffectSound->SetVolume(1);
}

void AudioManager::SwitchSound() {
    SoundOff() ? SoundTurnOn() : SoundTurnOff();
}

AudioManager& AudioMgr::GetInstance() {
    return AudioManager::Instance();
}

void AudioMgr::TurnBGM() {
    GetInstance().TurnBGM();
}

void AudioMgr::TurnSound() {
    GetInstance().TurnSound();
}

}  // namespace Korvane::Vardelle

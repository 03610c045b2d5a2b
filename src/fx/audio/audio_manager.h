#pragma once

#include <string>
#include <string_view>

#include "fx/audio/sound_throttle.h"
#include "shell/prelude.h"

namespace engine {
class EffectSource;
class MusicSource;
}  // namespace engine

namespace Korvane::Vardelle {

/// The game's one sound service: music with fades, jingles, throttled effects and the player's two
/// switches. A path with no clip plays nothing.
class AudioManager final : public Component {
public:
    static AudioManager& Instance();

    // Music. Asking for the track that is playing starts it again.

    void PlayBGMMenu();
    void PlayBGMGame(int index);
    /// Stops the music, which stays stopped, and plays a jingle once. Does nothing when `loop` is set.
    void PlayBGM(std::string_view path, bool loop = false);
    void PlayBGMFail();
    void PlayBGMSuccess();

    // Effects

    /// Plays the clip unless it has only just played or a more important one still sounds.
    void PlaySound(std::string_view path);
    void PlaySoundButtonClick();
    void PlaySoundCreate();
    void PlaySoundRoad();
    void PlaySoundDiaglogOut();
    void PlaySoundNoSwap();
    void PlaySoundCollect();
    void PlaySoundBuyMagic();
    void PlaySoundToolSameSame();
    /// The sound of a cascade's step, from 0 to 7.
    void PlaySoundCombo(int combo);
    /// Using a booster has no sound of its own.
    void PlaySoundSwitch() {}

    // Switches

    bool BgmOff() const;
    void BGMTurnOff();
    /// Goes on with the track that was last asked for, even if that was while the music was off.
    void BGMTurnOn();
    void SwitchBGM();
    void TurnBGM() { SwitchBGM(); }

    bool SoundOff() const;
    void SoundTurnOff();
    void SoundTurnOn();
    void SwitchSound();
    void TurnSound() { SwitchSound(); }

private:
    void OnCreate() override;

    void PlayTrack(std::string path);
    Routine CrossFadeBGM(std::string path);
    void CancelFade();

    Ref<MusicSource> audioSourceBGM;
    Ref<EffectSource> audioSourceEffectSound;
    SoundThrottle throttle;
    std::string wantedTrack;
    Ref<RunningRoutine> fade;
};

namespace AudioMgr {
AudioManager& GetInstance();
void TurnBGM();
void TurnSound();
}  // namespace AudioMgr

}  // namespace Korvane::Vardelle

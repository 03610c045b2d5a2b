#include "engine/sdl/speaker.h"

#include <cmath>
#include <mutex>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/sdl/handle.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: short enough for a sound to come with its tap, long enough not to crackle.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

/// A longer clip is music, which is never decoded whole.
constexpr float kLongestEffectSeconds = 10;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card ALSA complains on stderr, though the game runs well without one. The library is
/// there only where SDL brings it.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

/// The open device, if there is one.
class Device {
public:
    Device() {
        SilenceAlsa();
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open = started &&
               Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples, nullptr, 0) == 0;
        if (!open) return;
        // Ahead of any thread that decodes, which would otherwise race to do it.
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(kVoices);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open) Mix_CloseAudio();
        Mix_Quit();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return open; }

private:
    bool started = false;
    bool open = false;
};

class Speaker final : public Mixer {
public:
    bool Works() const { return device.IsOpen(); }

    void PlayMusic(const AudioClip& clip, bool loop) override {
        StopMusic();
        music.reset(Mix_LoadMUS(clip.file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? kForever : 0) != 0) return ReportUnplayable(clip);
        Mix_ResumeMusic();
    }

    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void PlayEffect(const AudioClip& clip) override {
        Mix_Chunk* samples = Decoded(clip);
        if (!samples) return ReportUnplayable(clip);
        // With every voice busy, one more sound would not be missed.
        Mix_PlayChannel(kAnyVoice, samples, 0);
    }

    void SetEffectsVolume(float volume) override { Mix_Volume(kAllVoices, MixerVolume(volume)); }

    std::function<void()> Preparation(const AudioClip& clip) override {
        if (clip.length > kLongestEffectSeconds) return {};
        return [this, &clip] { Decoded(clip); };
    }

private:
    using Chunk = sdl::Handle<Mix_Chunk, Mix_FreeChunk>;

    static void ReportUnplayable(const AudioClip& clip) {
        ReportFault("cannot play {}: {}", clip.Path(), Mix_GetError());
    }

    /// Safe on any thread. Null when the file cannot be decoded.
    Mix_Chunk* Decoded(const AudioClip& clip) {
        {
            const std::scoped_lock lock{effectsLock};
            if (const auto known = effects.find(clip.file); known != effects.end()) {
                return known->second.get();
            }
        }
        Chunk samples{Mix_LoadWAV(clip.file.c_str())};
        const std::scoped_lock lock{effectsLock};
        return effects.try_emplace(clip.file, std::move(samples)).first->second.get();
    }

    Device device;
    sdl::Handle<Mix_Music, Mix_FreeMusic> music;
    std::mutex effectsLock;
    StringMap<Chunk> effects;
};

}  // namespace

std::unique_ptr<Mixer> OpenSpeaker() {
    auto speaker = std::make_unique<Speaker>();
    if (!speaker->Works()) return nullptr;
    return speaker;
}

}  // namespace engine

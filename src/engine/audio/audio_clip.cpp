/*
 * Makes audio clips from .ogg files without decoding them: the length comes from two numbers in
 * the raw bytes, the sample rate near the start and the sample position in the last page. The
 * source keeps each clip it has made, and a background load hands only the mixer's preparation to
 * the other thread.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <optional>

#include "engine/assets/asset_store.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// 0 when the number lies beyond the end.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) return 0;
    std::uint64_t value = 0;
    // From the last byte down, as that is the highest. The bytes 44 AC 00 00 give 0xAC44, which is
    // 44100.
    for (std::size_t index = size; index-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + index]);
    }
    return value;
}

/// The stream's first header gives the sample rate, and its last page the number of samples.
std::optional<float> OggSeconds(std::string_view bytes) {
    constexpr std::string_view kIdentification = "\x01vorbis";
    // Counted from the start of the match: 7 bytes of type and name, 4 of version and 1 of channel
    // count come before the rate.
    constexpr std::size_t kRateOffset = 12;
    constexpr std::string_view kPage{"OggS\0", 5};
    constexpr std::size_t kSamplesOffset = 6;

    const std::size_t header = bytes.find(kIdentification);
    const std::size_t lastPage = bytes.rfind(kPage);
    if (header == bytes.npos || lastPage == bytes.npos) return std::nullopt;

    const std::uint64_t rate = LittleEndian(bytes, header + kRateOffset, 4);
    if (rate == 0) return std::nullopt;
    return static_cast<float>(LittleEndian(bytes, lastPage + kSamplesOffset, 8)) / static_cast<float>(rate);
}

class AudioClipSource final : public AssetSource {
public:
    explicit AudioClipSource(const AssetStore& store) : store(store) {}

    const AudioClip* Find(std::string_view path) override {
        if (const auto known = clips.find(path); known != clips.end()) return &known->second;

        const std::string* file = store.FileOf(path);
        if (!file || !file->ends_with(".ogg")) return nullptr;
        // A file that cannot be read counts as empty, so it ends in the same fault as one with no
        // header.
        const std::optional<float> length = OggSeconds(ReadFile(*file).value_or(""));
        if (!length) {
            ReportFault("{} is no Ogg Vorbis file", *file);
            return nullptr;
        }
        return &clips.try_emplace(std::string{path}, std::string{path}, *file, *length).first->second;
    }

    std::function<void()> BackgroundWork(std::string_view path, bool /*keepInMemory*/) override {
        Mixer* mixer = CurrentPlatform().mixer;
        // Find runs here, on the caller's thread, since it may add to the clip map.
        const AudioClip* clip = mixer ? Find(path) : nullptr;
        return clip ? mixer->Preparation(*clip) : nullptr;
    }

private:
    const AssetStore& store;
    StringMap<AudioClip> clips;
};

}  // namespace

std::unique_ptr<AssetSource> MakeAudioClipSource(const AssetStore& store) {
    return std::make_unique<AudioClipSource>(store);
}

}  // namespace engine

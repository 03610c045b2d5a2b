#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class AssetSource;
class AssetStore;

/// A sound in an Ogg Vorbis file. Its length is known with no mixer.
class AudioClip final : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;

    AudioClip(std::string path, std::string file, float length)
        : Asset(std::move(path)), file(std::move(file)), length(length) {}

    std::string file;
    /// In seconds.
    float length;
};

/// Finds the clips among the store's files. A file that is no Ogg Vorbis stream is a fault, and no clip.
std::unique_ptr<AssetSource> MakeAudioClipSource(const AssetStore& store);

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

/// One path may name assets of several types; `Any` takes the first in this order.
enum class AssetType { Template, Sprite, SpriteAtlas, AudioClip, Text, Any };

/// Something loaded by path. An asset never changes and lasts as long as the game, so it is held by plain
/// pointer. Each kind names its `AssetType` in a constant `kType`.
class Asset {
public:
    explicit Asset(std::string path) : path(std::move(path)) {}
    virtual ~Asset() = default;

    /// Relative to the asset root, with "/" and without extension.
    const std::string& Path() const { return path; }
    /// The last part of the path.
    std::string_view Name() const { return std::string_view{path}.substr(path.rfind('/') + 1); }

private:
    std::string path;
};

/// The content of a file under data/.
class TextAsset final : public Asset {
public:
    static constexpr AssetType kType = AssetType::Text;

    TextAsset(std::string path, std::string text) : Asset(std::move(path)), text(std::move(text)) {}

    std::string text;
};

/// A recipe for a scene object; see `Instantiate`.
class Template final : public Asset {
public:
    static constexpr AssetType kType = AssetType::Template;

    using Asset::Asset;

    std::function<void(SceneObject& root)> build;
    /// The path of the sprite that stands for the object, to be had without placing it. May be empty.
    std::string spritePath;
};

}  // namespace engine

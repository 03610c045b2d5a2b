#pragma once

#include <string_view>

#include "shell/prelude.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace Korvane::Vardelle {

/// Serves the pieces' sprites by name.
class SpriteFactory {
public:
    static constexpr std::string_view spriteAtlasPath = "SpriteAtlas/sa_sprite_normal";

    SpriteFactory();

    /// Null when the atlas has no such sprite.
    const Sprite* GetSprite(std::string_view spriteName) const;

private:
    const SpriteAtlas* atlas;
};

/// The service that keeps the game's one sprite factory.
class GameFactoryManager final : public Component {
public:
    SpriteFactory spriteFactory;
};

namespace GameFactoryMgr {
GameFactoryManager& GetInstance();
const SpriteFactory& GetSpriteFactory();
}  // namespace GameFactoryMgr

}  // namespace Korvane::Vardelle

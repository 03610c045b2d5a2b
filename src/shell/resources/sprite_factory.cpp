/*
 * Loads one sprite atlas when the factory is made and looks names up in it; a service owns the
 * factory, and the GameFactoryMgr functions reach it.
 */
#include "shell/resources/sprite_factory.h"

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle {

SpriteFactory::SpriteFactory() : atlas(TryLoad<SpriteAtlas>(spriteAtlasPath)) {
    Log::Info("{} holds {} sprites", spriteAtlasPath, atlas ? atlas->SpriteCount() : 0);
}

const Sprite* SpriteFactory::GetSprite(std::string_view spriteName) const {
    // Without an atlas every name gives null, so callers meet one kind of miss.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

GameFactoryManager& GameFactoryMgr::GetInstance() {
    return Service<GameFactoryManager>("GameFactoryManager");
}

const SpriteFactory& GameFactoryMgr::GetSpriteFactory() {
    return GetInstance().spriteFactory;
}

}  // namespace Korvane::Vardelle

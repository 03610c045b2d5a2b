#pragma once

#include <string_view>

#include "engine/render/renderers/renderer.h"
#include "shell/prelude.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle::ResourceManager {

/// The sprite of the template at `path`, or else the picture there. With neither it is a fault, and null.
const Sprite* LoadSprite(std::string_view path);

/// Makes an object that shows the sprite of the template at `path`, or else the picture at `path`. It is
/// named after the path's last part and stands at its parent's origin. When there is neither, that is a
/// fault and the object shows nothing.
Ref<SceneObject> CreateSprite(std::string_view path, Ref<SceneObject> parent = nullptr, int order = 0,
                              SortingLayer layer = SortingLayer::Default);

}  // namespace Korvane::Vardelle::ResourceManager

/*
 * Finds a sprite by path, either through a template or directly, and builds scene objects that
 * show it.
 */
#include "shell/resources/resource_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle::ResourceManager {

const Sprite* LoadSprite(std::string_view path) {
    const auto* source = TryLoad<Template>(path);
    // Only a missing template, or one without a sprite path, leads to `path` itself; a template
    // that names a missing sprite gives null.
    const auto* sprite = TryLoad<Sprite>(source && !source->spritePath.empty() ? source->spritePath : path);
    if (!sprite) ReportFault("path is null: {}", path);
    return sprite;
}

Ref<SceneObject> CreateSprite(std::string_view path, Ref<SceneObject> parent, int order, SortingLayer layer) {
    const auto build = [&](SceneObject& root) {
        auto& renderer = root.Add<SpriteRenderer>();
        renderer.sprite = LoadSprite(path);
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
    };
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "a/b" gives "b".
    return Instantiate(std::string{path.substr(path.rfind('/') + 1)}, build, parent);
}

}  // namespace Korvane::Vardelle::ResourceManager

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/string_map.h"

namespace engine {

class Scene;

/// The templates and scenes of a game, by path and by name. It is filled before the game starts and
/// holds only functions, so filling it loads nothing. A path or name given twice throws.
class Catalog {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// The result lets the caller name the template's sprite.
    Template& AddTemplate(std::string_view path, std::function<void(SceneObject& root)> build);
    void AddScene(std::string_view name, SceneBuilder build);

    const Template* FindTemplate(std::string_view path) const;
    const SceneBuilder* FindScene(std::string_view name) const;

    /// Sorted.
    std::vector<std::string> TemplatePaths() const;

private:
    StringMap<Template> templates;
    StringMap<SceneBuilder> scenes;
};

/// The running game's catalog. Tests add to it.
Catalog& CurrentCatalog();

}  // namespace engine

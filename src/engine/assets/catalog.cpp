/*
 * Keeps the functions that build templates and scenes, and hands out pointers to its own entries,
 * or null for an unknown name. Adding under a name in use throws and leaves the first entry as it
 * was.
 */
#include "engine/assets/catalog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_game.h"

namespace engine {

Template& Catalog::AddTemplate(std::string_view path, std::function<void(SceneObject&)> build) {
    const std::string key{path};
    // The key goes in twice: once for the map, and once as the path that the Template is made
    // with.
    const auto [entry, isNew] = templates.try_emplace(key, key);
    if (!isNew) throw std::logic_error("there are two templates \"" + key + '"');
    entry->second.build = std::move(build);
    return entry->second;
}

void Catalog::AddScene(std::string_view name, SceneBuilder build) {
    const std::string key{name};
    if (!scenes.try_emplace(key, std::move(build)).second) {
        throw std::logic_error("there are two scenes \"" + key + '"');
    }
}

const Template* Catalog::FindTemplate(std::string_view path) const {
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

const Catalog::SceneBuilder* Catalog::FindScene(std::string_view name) const {
    const auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalog::TemplatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, source] : templates) paths.push_back(path);
    // Sorted here, so the result does not hang on the order in which the map is walked.
    std::ranges::sort(paths);
    return paths;
}

Catalog& CurrentCatalog() {
    return PerGame<Catalog>();
}

}  // namespace engine

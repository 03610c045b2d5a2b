/*
 * Holds at most one requested scene and swaps it in when the frame loop calls LoadIfDue. Request
 * notes the name and the first frame that may load it. The load then kills the old scene, builds
 * the new roots held, releases them together, sends the notice and runs the starts, in that order.
 */
#include "engine/scene/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalog.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject& Scene::Add(std::string name) {
    return *roots.emplace_back(PerGame<World>().Create(std::move(name), nullptr, true));
}

SceneObject& Scene::Place(std::string_view path) {
    const Template* source = Load<Template>(path);
    SceneObject& root = Add(std::string{source ? source->Name() : path});
    if (source) source->build(root);
    return root;
}

void SceneLoader::Request(std::string_view name, int framesToWait) {
    // Checked before anything is stored, so a bad name leaves an earlier request standing.
    if (!CurrentCatalog().FindScene(name)) return ReportFault("there is no scene \"{}\"", name);
    requested = name;
    // Asked in frame 10, a wait of 1 makes the load due from frame 11.
    dueFrame = Time::Frame() + framesToWait;
}

void SceneLoader::LoadIfDue() {
    if (requested.empty() || Time::Frame() < dueFrame) return;
    // Emptied before the load, so that a request made by a creation step or a start is kept for a
    // later call.
    const std::string name = std::exchange(requested, {});

    World& world = PerGame<World>();
    world.KillScene();
    current = name;

    Scene scene;
    Guarded("scene " + name, [&] { (*CurrentCatalog().FindScene(name))(scene); });
    World::Release(scene.roots);
    loaded(name);
    world.RunStarts();
}

void LoadScene(std::string_view name) {
    PerGame<SceneLoader>().Request(name, 0);
}

void LoadSceneInBackground(std::string_view name) {
    PerGame<SceneLoader>().Request(name, 1);
}

const std::string& CurrentSceneName() {
    return PerGame<SceneLoader>().current;
}

Event<std::string_view>& SceneLoaded() {
    return PerGame<SceneLoader>().loaded;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Template;

// Making and destroying

/// Makes an empty, active root object.
SceneObject& CreateObject(std::string name);

/// Gives an object its components and children. The object is inactive meanwhile.
using Builder = std::function<void(SceneObject& root)>;

/// Builds an object under `parent`, or as a root. Its creation steps run once all of it stands, before
/// this returns. Its local pose is the one that the builder gave it.
Ref<SceneObject> Instantiate(std::string name, const Builder& build, Ref<SceneObject> parent = nullptr);

/// The same from a template, named after the last part of its path. A null template gives an empty handle.
Ref<SceneObject> Instantiate(const Template* source, Ref<SceneObject> parent = nullptr);

/// The same by asset path. A missing template is a fault and gives an empty handle.
Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent = nullptr);

/// The same as a root, which is moved to `position` once its creation steps have run.
Ref<SceneObject> InstantiateAt(std::string_view path, Vec3 position);

/// Destroys the object and all below it at the end of the frame, or `delay` seconds of game time later.
/// It can be read until then. As with all of these, an empty or dead handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);

/// Kills the handles at once. The memory lasts until the end of the frame, for callers on the stack.
void DestroyImmediate(Ref<SceneObject> object);

/// Takes one component off its object at the end of the frame.
void DestroyComponent(Ref<Component> component);

/// Lets a root object and all below it survive scene loads.
void KeepAcrossScenes(SceneObject& root);

// Finding

/// The oldest active object of that name.
Ref<SceneObject> FindObject(std::string_view name);

/// The untyped forms of the two below.
std::vector<Component*> FindComponents(bool (*matches)(const Component*));
Component* FindComponent(const std::type_info& type, bool (*matches)(const Component*));

template <class T>
bool IsA(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
}

/// The oldest `T` on an active object.
template <class T>
Ref<T> FindComponent() {
    return static_cast<T*>(FindComponent(typeid(T), IsA<T>));
}

/// Every `T` on an active object, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> all;
    for (Component* component : FindComponents(IsA<T>)) all.emplace_back(static_cast<T*>(component));
    return all;
}

/// The game's one `T`: the one on a root of the scene, or else a new one on an object called `name`. Either
/// way it survives scene loads from here on.
template <class T>
T& Service(const char* name) {
    Ref<T>& instance = PerGame<Ref<T>>();
    if (!instance) {
        instance = FindComponent<T>();
        // The handle is set ahead of the creation step, which may ask for the service again.
        if (!instance) Instantiate(name, [&instance](SceneObject& root) { instance = root.Add<T>(); });
        KeepAcrossScenes(instance->Object());
    }
    return *instance;
}

// Scenes

/// What a scene's function builds into. No creation step runs before the whole scene stands.
class Scene {
public:
    /// Adds a root object. Creation steps run in the order of these calls.
    SceneObject& Add(std::string name);
    /// Adds a root object from the template at `path`.
    SceneObject& Place(std::string_view path);

private:
    friend class SceneLoader;

    std::vector<Ref<SceneObject>> roots;
};

/// Replaces the scene at the end of this frame; a later request replaces an earlier one. The old objects
/// are destroyed, then come all creation steps, the scene-loaded notice and all starts. An unknown name is
/// a fault and changes nothing.
void LoadScene(std::string_view name);

/// The same, but the present scene runs for one more frame.
void LoadSceneInBackground(std::string_view name);

const std::string& CurrentSceneName();

/// The scene-loaded notice, with the scene's name.
Event<std::string_view>& SceneLoaded();

}  // namespace engine

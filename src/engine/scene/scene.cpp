/*
 * Passes the making, destroying and finding of objects on to the game's World. The overloads of
 * Instantiate narrow down to one: a path is loaded as a template, and a template supplies a name
 * and a build function for the builder form. That form creates the object held, fills it and then
 * releases it, so the creation steps meet a finished tree.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject& CreateObject(std::string name) {
    return PerGame<World>().Create(std::move(name), nullptr, false);
}

Ref<SceneObject> Instantiate(std::string name, const Builder& build, Ref<SceneObject> parent) {
    World& world = PerGame<World>();
    const Ref<SceneObject> root = world.Create(std::move(name), parent.Get(), true);
    // Set ahead of the build, because AddChild copies the layer of the object it is called on.
    if (parent) root->SetLayer(parent->Layer());
    try {
        build(*root);
    } catch (...) {
        // A half-built object is killed before the exception goes on to the caller.
        DestroyImmediate(root);
        throw;
    }
    World::Release({&root, 1});
    return root;
}

Ref<SceneObject> Instantiate(const Template* source, Ref<SceneObject> parent) {
    return source ? Instantiate(std::string{source->Name()}, source->build, parent) : nullptr;
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent) {
    return Instantiate(Load<Template>(path), parent);
}

Ref<SceneObject> InstantiateAt(std::string_view path, Vec3 position) {
    const Ref<SceneObject> object = Instantiate(path);
    if (object) object->SetPosition(position);
    return object;
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The object owns the timer, so the call lapses if the object is gone sooner. The inner
        // call has a delay of 0 and takes the other branch.
        StartTimer(object, delay, [object] { Destroy(object); });
    } else {
        PerGame<World>().Doom(object);
    }
}

void DestroyImmediate(Ref<SceneObject> object) {
    if (object) PerGame<World>().Kill({&object, 1});
}

void DestroyComponent(Ref<Component> component) {
    PerGame<World>().Doom(component);
}

void KeepAcrossScenes(SceneObject& root) {
    World::Keep(root);
}

Ref<SceneObject> FindObject(std::string_view name) {
    return PerGame<World>().FindByName(name);
}

std::vector<Component*> FindComponents(bool (*matches)(const Component*)) {
    return PerGame<World>().FindAll(matches);
}

Component* FindComponent(const std::type_info& type, bool (*matches)(const Component*)) {
    const World& world = PerGame<World>();
    // An exact type is one look-up in the type index; only without an active hit are the listed
    // types tested with a cast.
    if (Component* exact = world.FindExact(type)) return exact;
    const std::vector<Component*> derived = world.FindAll(matches);
    return derived.empty() ? nullptr : derived.front();
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object of a game, indexes them and runs their components' steps. It is the engine's
/// side of scene.h; game code does not include it.
class World {
public:
    /// A `held` object stays inactive until it is released.
    SceneObject& Create(std::string name, SceneObject* parent, bool held);
    /// Activates held objects together: all are active before the first creation step runs.
    static void Release(std::span<const Ref<SceneObject>> objects);
    static void Keep(SceneObject& root) { root.persistent = true; }

    const std::vector<SceneObject*>& Roots() const { return roots; }

    SceneObject* FindByName(std::string_view name) const;
    Component* FindExact(const std::type_info& type) const;
    std::vector<Component*> FindAll(bool (*matches)(const Component*)) const;

    void QueueStart(Component& component) { awaitingStart.emplace_back(component); }
    /// Starts every component that waits for it, and those that these create.
    void RunStarts();
    /// Runs one step on all running components that have it, in the order in which they started.
    void Run(FrameStep step);

    void Doom(Ref<SceneObject> object) { doomedObjects.push_back(object); }
    void Doom(Ref<Component> component) { doomedComponents.push_back(component); }
    void KillDoomed();
    /// Destroys the trees under `tops` together: all their last steps run before any handle dies.
    void Kill(std::span<const Ref<SceneObject>> tops);
    /// Destroys all but the objects that are kept across scenes.
    void KillScene();
    /// Ends the game: kills everything, and runs no step.
    void Clear();

    /// Frees what was killed. Call it only while no game code is on the call stack.
    void Sweep();

private:
    friend class SceneObject;

    void ListName(SceneObject& object);
    void UnlistName(const SceneObject& object);
    void ListType(Component& component);

    /// What one call of `Kill` has taken on.
    struct Dying {
        std::vector<Ref<SceneObject>> objects;
        std::vector<Component*> components;
    };

    static void MarkDying(SceneObject& object, Dying& into);
    static void SendLastSteps(std::span<Component* const> components);
    void Bury(SceneObject& object);
    void Unlist(Component& component);

    /// By serial, which is the order of creation.
    template <class T>
    using ByAge = std::map<std::uint64_t, T*>;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    StringMap<ByAge<SceneObject>> byName;
    std::unordered_map<const std::type_info*, ByAge<Component>> byType;

    std::vector<Ref<Component>> awaitingStart;
    std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(FrameStep::Count)> stepping;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine

/*
 * Owns the objects and keeps the lists that find and run things: objects by name, components by
 * exact type, and those taking part in each frame step. Create puts an object into the tree, and
 * Release lets held ones become active. RunStarts calls OnStart on waiting components and enters
 * them in the step lists, which Run then walks, so a component gets no frame step before its
 * start.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

struct StepEntry {
    const char* name;
    void (Component::*call)();
};

// Indexed by FrameStep, so the entries must stand in the order of its enumerators.
constexpr std::array<StepEntry, static_cast<std::size_t>(FrameStep::Count)> kFrameSteps{{
    {"FixedUpdate", &Component::FixedUpdate},
    {"Update", &Component::Update},
    {"Animate", &Component::Animate},
    {"LateUpdate", &Component::LateUpdate},
    {"AfterRender", &Component::AfterRender},
}};

}  // namespace

SceneObject& World::Create(std::string name, SceneObject* parent, bool held) {
    if (parent && !parent->IsAlive()) throw DeadRefError("made \"" + name + "\" under a destroyed object");
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = *owned;
    objects.emplace(&object, std::move(owned));

    object.parent = parent;
    object.held = held;
    // Can be set directly, since a new object has no components to refresh.
    object.active = !held && (!parent || parent->active);
    (parent ? parent->children : roots).push_back(&object);
    ListName(object);
    return object;
}

// Marks every object first and refreshes afterwards, so that a creation step under one root
// already finds the other roots active. Handles that died during the build are skipped.
void World::Release(std::span<const Ref<SceneObject>> objects) {
    std::vector<Component*> activated;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        object->held = false;
        object->MarkActivity(activated);
    }
    for (Component* component : activated) component->Refresh();
}

void World::ListName(SceneObject& object) {
    if (object.IsAlive()) byName[object.name].emplace(object.Serial(), &object);
}

void World::UnlistName(const SceneObject& object) {
    const auto named = byName.find(object.name);
    if (named == byName.end()) return;
    named->second.erase(object.Serial());
    // Empty groups are dropped, so names no longer in use do not pile up in the index.
    if (named->second.empty()) byName.erase(named);
}

void World::ListType(Component& component) {
    byType[&typeid(component)].emplace(component.Serial(), &component);
}

SceneObject* World::FindByName(std::string_view name) const {
    const auto named = byName.find(name);
    if (named == byName.end()) return nullptr;
    for (const auto& [serial, object] : named->second) {
        if (object->active) return object;
    }
    return nullptr;
}

Component* World::FindExact(const std::type_info& type) const {
    const auto typed = byType.find(&type);
    if (typed == byType.end()) return nullptr;
    for (const auto& [serial, component] : typed->second) {
        if (component->object->active) return component;
    }
    return nullptr;
}

std::vector<Component*> World::FindAll(bool (*matches)(const Component*)) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : byType) {
        // The components of a group share one exact type, so a single cast on the first answers
        // for all of them.
        if (components.empty() || !matches(components.begin()->second)) continue;
        for (const auto& [serial, component] : components) {
            if (component->object->active) found.push_back(component);
        }
    }
    // Groups come by type, so the ages are mixed. Serials 3 and 9 from one type and 5 from another
    // come out as 3, 5, 9.
    std::ranges::sort(found, {}, &Component::Serial);
    return found;
}

void World::RunStarts() {
    while (!awaitingStart.empty()) {
        // Takes the list away before walking it. Components that an OnStart brings in go to a
        // fresh list, which the outer loop picks up in the same call.
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (!component || !component->running || component->started) continue;
            // Set before the call, so a second entry for the same component is passed over.
            component->started = true;
            for (std::size_t step = 0; step < stepping.size(); ++step) {
                // Bit n stands for the step at index n. A value of 18 has bits 1 and 4 set and
                // joins the lists for Update and AfterRender.
                if (component->frameSteps >> step & 1) stepping[step].push_back(component);
            }
            component->Send("OnStart", &Component::OnStart);
        }
    }
}

void World::Run(FrameStep step) {
    const StepEntry& entry = kFrameSteps[static_cast<std::size_t>(step)];
    auto& components = stepping[static_cast<std::size_t>(step)];

    // Only RunStarts adds to the list, and it never runs inside a step.
    bool anyDead = false;
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        anyDead |= !component;
        if (component && component->running) component->Send(entry.name, entry.call);
    }
    // Dead handles are erased only after the walk, since erasing within it would shift the entries
    // being visited. Components that are merely not running keep their place.
    if (anyDead) std::erase(components, nullptr);
}

}  // namespace engine

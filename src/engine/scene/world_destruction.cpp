// The part of World that ends objects and components.

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

// Each round takes both lists out whole, so whatever a last step dooms lands in fresh lists and
// waits for the next round. Components go before objects.
void World::KillDoomed() {
    // A destroyed step may doom more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& handle : std::exchange(doomedComponents, {})) {
            Component* const component = handle.Get();
            // Skips a component doomed twice, or one that a running kill has already taken on.
            if (!component || component->dying) continue;
            component->dying = true;
            SendLastSteps({&component, 1});
            Unlist(*component);

            auto& siblings = component->object->components;
            const auto owned = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Moved, not freed, since the component's own code may still be on the call stack;
            // `Sweep` frees it.
            graveyard.push_back(std::move(*owned));
            siblings.erase(owned);
        }
        Kill(std::exchange(doomedObjects, {}));
    }
}

// Marks all trees before any last step runs, so a tree listed twice, or under another top, is
// taken on once.
void World::Kill(std::span<const Ref<SceneObject>> tops) {
    Dying dying;
    for (const Ref<SceneObject>& top : tops) {
        if (top && !top->dying) MarkDying(*top, dying);
    }
    SendLastSteps(dying.components);

    // Not the tops alone: a last step may have moved a dying object out of its tree.
    for (const Ref<SceneObject>& object : dying.objects) {
        // The handle is empty if an earlier `Bury` took the object along with its parent.
        if (object) Bury(*object);
    }
}

void World::MarkDying(SceneObject& object, Dying& into) {
    if (!std::exchange(object.dying, true)) into.objects.emplace_back(object);
    for (const auto& component : object.components) {
        if (!std::exchange(component->dying, true)) into.components.push_back(component.get());
    }
    for (SceneObject* child : object.children) MarkDying(*child, into);
}

void World::SendLastSteps(std::span<Component* const> components) {
    for (Component* component : components) component->Refresh();
    for (Component* component : components) {
        if (component->created) component->Send("OnDestroy", &Component::OnDestroy);
    }
}

// Works from the leaves up. The last child is read afresh on each pass, because burying it takes
// it off this list.
void World::Bury(SceneObject& object) {
    // What a last step put under the object since gets its own last steps.
    while (!object.children.empty()) {
        const Ref<SceneObject> child = object.children.back();
        if (child->dying) {
            Bury(*child);
        } else {
            Kill({&child, 1});
        }
    }
    // Last steps run by the nested `Kill` may have buried this object too.
    if (!object.IsAlive()) return;

    for (const auto& component : object.components) Unlist(*component);
    UnlistName(object);
    std::erase(object.Siblings(), &object);
    object.parent = nullptr;
    object.active = false;
    object.Retire();
    // `extract` hands over the owning pointer without destroying the object.
    graveyard.push_back(std::move(objects.extract(&object).mapped()));
}

void World::Unlist(Component& component) {
    byType[&typeid(component)].erase(component.Serial());
    component.Retire();
}

// Looks again after each kill, since a last step may create new roots.
void World::KillScene() {
    while (true) {
        std::vector<Ref<SceneObject>> leaving;
        for (SceneObject* root : roots) {
            if (!root->persistent) leaving.emplace_back(root);
        }
        if (leaving.empty()) return;
        Kill(leaving);
    }
}

// With everything marked beforehand, `Bury` finds no child that still needs `Kill`, so no
// `OnDestroy` runs.
void World::Clear() {
    Dying ignored;
    for (SceneObject* root : roots) MarkDying(*root, ignored);
    while (!roots.empty()) Bury(*roots.back());
}

void World::Sweep() {
    std::exchange(graveyard, {}).clear();
}

}  // namespace engine

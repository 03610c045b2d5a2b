/*
 * Keeps the object tree and the activity of its components in step. An object counts as active
 * only if it is switched on, not held, alive and under an active parent. Changes to the switch or
 * the parent therefore end in RefreshActivity, which first updates the flags of the whole subtree
 * and then refreshes the components concerned. Roots have no parent, so their sibling list is the
 * one in World.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/scene/world.h"

namespace engine {

void SceneObject::SetName(std::string value) {
    World& world = PerGame<World>();
    // The index is keyed by name, so the entry must go while the old name is still in place.
    world.UnlistName(*this);
    name = std::move(value);
    world.ListName(*this);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActivity();
}

void SceneObject::MarkActivity(std::vector<Component*>& changed) {
    const bool shouldBeActive = activeSelf && !held && IsAlive() && (!parent || parent->active);
    // Children depend on this object only through `active`, so if that stays the same nothing
    // below changes either. Switching on a child of an inactive parent ends here.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) changed.push_back(component.get());
    for (SceneObject* child : children) child->MarkActivity(changed);
}

void SceneObject::RefreshActivity() {
    // The whole tree changes before any step runs, so that a step finds it in one piece.
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) component->Refresh();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t frameSteps) {
    if (dying) throw DeadRefError("added a component to the destroyed object \"" + name + '"');
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.frameSteps = frameSteps;
    PerGame<World>().ListType(added);
    // Comes last because it may run the creation step, which needs the object set and the
    // component listed.
    added.Refresh();
    return added;
}

std::vector<Component*> SceneObject::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    return all;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& into) const {
    for (const auto& component : components) into.push_back(component.get());
    for (const SceneObject* child : children) {
        // Tests the child's own switch, not `active`, so a tree can be searched while it is held
        // or under an inactive parent.
        if (includeInactive || child->activeSelf) child->CollectComponents(includeInactive, into);
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = PerGame<World>().Create(std::move(childName), this, false);
    child.layer = layer;
    return child;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : PerGame<World>().roots;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    SceneObject* const target = newParent.Get();
    if (target == parent || !IsAlive()) return;
    // A cycle would make the walks up through the parents, such as LocalToWorld, recurse without
    // end.
    if (target && target->IsUnder(*this)) {
        throw std::logic_error('"' + name + "\" cannot be its own ancestor");
    }

    // Read before the parent changes, since all three are worked out through it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() follows `parent`, so the same call gives the old list here and the new one after
    // the assignment.
    std::erase(Siblings(), this);
    parent = target;
    Siblings().push_back(this);
    InvalidateWorldPose();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent ? parent->WorldScale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's
            // scale is 0 no quotient exists, and the local scale stays as it was.
            if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
        }
        // The loop writes localScale directly, past the setter that would mark the pose stale.
        InvalidateWorldPose();
    }

    // Walks by index because OnParentChanged may add components, and growth of the vector would
    // invalidate iterators.
    for (std::size_t index = 0; index < components.size(); ++index) components[index]->OnParentChanged();
    RefreshActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the erase. With four siblings, index 9 is clamped to 3, which is the
    // end of the remaining three.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    for (std::size_t slot = 0; slot < components.size(); ++slot) components[slot]->OnParentChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* child : children) {
        if (child->name != first) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on to the next child of the same name. For "A/B" with two children
        // called A, the second is tried if the first has no B.
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// The first key of the drawing order, back to front.
enum class RenderLayer { Default, Models, FX, UI };

/// A named place in the scene's tree that carries components. The scene owns it; hold it by `Ref`.
/// Every look-up gives an empty handle when it finds nothing. scene.h makes and destroys objects.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value);

    RenderLayer Layer() const { return layer; }
    void SetLayer(RenderLayer value) { layer = value; }

    /// The object's own switch.
    bool ActiveSelf() const { return activeSelf; }
    /// Switched on, as are all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // Components

    /// Adds a component. On an active object its creation step has run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), FrameStepsOf<T>()));
    }

    /// The first component that is a `T`.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The first `T` on this object or below it, depth first, passing over children that are switched off.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const SceneObject* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (const Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    /// Every `T` on this object and below it, in the same order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParent<T>();
    }

    /// For walks that run no game code; any other walk must copy first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Hierarchy

    /// Makes an empty object as the last child, at this one's origin and on its layer.
    SceneObject& AddChild(std::string childName);

    Ref<SceneObject> Parent() const { return parent; }
    /// Makes this the last child of `newParent`, or a root. It stays where it is in the world unless
    /// `keepWorldPose` is false, which keeps its local position, rotation and scale instead.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the children may be moved or destroyed during the walk.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// For walks that run no game code.
    const std::vector<SceneObject*>& ChildrenView() const { return children; }

    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    /// The descendant at a path such as "Content/ButtonClose", active or not.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The `T` of the descendant at `path`.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<SceneObject> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3{value}); }

    Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
    Quat Rotation() const;
    /// The product of the scales down from the root; exact unless a turned child is scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// Along an axis that is scaled to nothing every point maps to 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component, std::uint8_t frameSteps);
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& into) const;
    std::vector<SceneObject*>& Siblings() const;
    /// Brings `active` up to date below here and lists the components that this concerns.
    void MarkActivity(std::vector<Component*>& changed);
    void RefreshActivity();
    void InvalidateWorldPose();

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable bool worldPoseStale = true;

    RenderLayer layer = RenderLayer::Default;
    bool activeSelf = true;
    bool active = false;
    /// Kept inactive while its template or scene is being built.
    bool held = false;
    bool persistent = false;
    bool dying = false;
};

}  // namespace engine

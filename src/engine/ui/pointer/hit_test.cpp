/*
 * Finds the graphic drawn last under a screen point. The point is taken to world space once, then
 * every root canvas is walked with one shared best hit, which a candidate replaces only if it is
 * drawn later and its groups and clips let the pointer through.
 */
#include "engine/ui/pointer/hit_test.h"

#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Hit {
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
};

// Orders canvases by sort key, then by sibling indices from the root down. Paths compare item by
// item, so {0, 2} comes before its descendant {0, 2, 1}, and that before {0, 3}.
auto DrawingKey(const Canvas& canvas) {
    const SceneObject& object = canvas.Object();
    std::vector<int> path{object.SiblingIndex()};
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        path.insert(path.begin(), above->SiblingIndex());
    }
    return std::pair{canvas.GetSortKey(), path};
}

/// Whether the groups and clips around `object`, which `canvas` draws, let the pointer reach it.
bool IsReachable(SceneObject& object, const Canvas& canvas, Vec2 point) {
    bool insideCanvas = true;
    for (Ref<SceneObject> around = object; around; around = around->Parent()) {
        const Ref<CanvasGroup> group = around->Get<CanvasGroup>();
        // Groups count all the way up to the root, even above the canvas that draws the object.
        if (group && group->IsRunning() && !group->takesPointer) return false;

        const Ref<RectClip> clip = insideCanvas ? around->Get<RectClip>() : nullptr;
        if (clip && clip->IsRunning() && !RectTransform::Of(*around).Contains(point)) return false;
        // Switched off only after the canvas's own object was looked at, so a clip on that object
        // still counts, while clips further up do not.
        if (around.Get() == &canvas.Object()) insideCanvas = false;
    }
    return true;
}

/// Walks in drawing order, so within one canvas a later hit lies on top.
void FindTopmost(SceneObject& object, Vec2 point, Hit& top) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const Ref<Graphic> graphic = rect && rect->Contains(point) ? object.Get<Graphic>() : nullptr;
    if (graphic && graphic->takesPointer && graphic->IsRunning()) {
        const Ref<Canvas> canvas = object.GetInParent<Canvas>();
        const bool above =
            !top.canvas || canvas == top.canvas || DrawingKey(*top.canvas) < DrawingKey(*canvas);
        if (above && canvas->IsRunning() && IsReachable(object, *canvas, point)) top = {object, canvas};
    }
    // Children are searched even when the point misses this object, because they may reach outside
    // its rectangle. An inactive child hides its whole branch.
    for (SceneObject* child : object.ChildrenView()) {
        if (child->IsActive()) FindTopmost(*child, point, top);
    }
}

}  // namespace

Ref<SceneObject> InterfaceAt(Vec2 screenPosition) {
    const Vec2 point = Canvas::ScreenToWorld(screenPosition);
    Hit top;
    // The order of the roots does not matter, since hits in different canvases are compared by
    // key.
    for (const Ref<Canvas>& root : Canvas::Roots()) FindTopmost(root->Object(), point, top);
    return top.object;
}

bool IsPointerOverInterface() {
    return InterfaceAt(Input().PointerPosition()) != nullptr;
}

}  // namespace engine

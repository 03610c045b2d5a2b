/*
 * Fits canvases to the camera's view and draws the graphics below them. Canvases with no other
 * above them register in a list for each game, which FitAll resizes when the view or the screen
 * has changed. Drawing walks the object tree, carrying opacity and clipping downwards, and leaves
 * nested canvases to their own Draw.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/triangles/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// World units for each screen pixel while there is no camera.
constexpr float kBarePixelSize = 0.01f;

struct RootCanvases {
    std::vector<Ref<Canvas>> list;
    /// What they were last fitted to.
    Rect view;
    Vec2 screenSize;
};

Vec2 ScreenSize() {
    return CurrentPlatform().screenSize;
}

// Without a camera the view is centred on the origin, and a screen 1000 pixels wide spans 10 world
// units.
Rect CameraView() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->View() : Rect::Around({}, ScreenSize() * kBarePixelSize);
}

float OwnAlpha(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return group && group->IsRunning() ? Clamp01(group->alpha) : 1;
}

// Opacities multiply on the way down: a group at 0.5 inside another at 0.5 draws at 0.25. At 0 the
// whole branch is skipped.
void DrawTree(DrawList& list, const SceneObject& object, float alpha) {
    alpha *= OwnAlpha(object);
    if (alpha <= 0) return;

    DrawList::State outer = list.GetState();
    const Ref<RectClip> clip = object.Get<RectClip>();
    const Ref<RectTransform> rect = clip && clip->IsRunning() ? object.Get<RectTransform>() : nullptr;
    if (rect) list.ClipTo(rect->WorldBounds());

    if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsRunning()) {
        list.SetTransform(object.LocalToWorld());
        list.SetMaterial(graphic->material.get());
        graphic->Draw(list, graphic->color * kWhite.WithAlpha(alpha));
    }
    for (const SceneObject* child : object.ChildrenView()) {
        if (child->IsActive() && !child->Get<Canvas>()) DrawTree(list, *child, alpha);
    }
    // Puts back the outer clip, or the siblings drawn next would be cut to this rectangle too.
    if (rect) list.SetState(outer);
}

}  // namespace

Canvas::Canvas(int order) {
    sortingLayer = SortingLayer::UI;
    sortingOrder = order;
}

// The smaller ratio wins, so the design fits on both axes: ratios of 2 and 1.5 give 1.5.
float Canvas::ScaleFactor() {
    const Vec2 ratio = ScreenSize() / Vec2{kDesignSize};
    return std::min(ratio.x, ratio.y);
}

// For a 1600 by 900 screen and a view from (-8, -4.5) to (8, 4.5), pixel (400, 450) lies at (-4,
// 0).
Vec2 Canvas::ScreenToWorld(Vec2 pixels) {
    const Rect view = CameraView();
    return view.min + pixels / ScreenSize() * view.Size();
}

Vec2 Canvas::WorldToScreen(Vec2 world) {
    const Rect view = CameraView();
    return (world - view.min) / view.Size() * ScreenSize();
}

void Canvas::FitAll() {
    RootCanvases& roots = PerGame<RootCanvases>();
    if (roots.list.empty()) return;
    const Rect view = CameraView();
    if (roots.view == view && roots.screenSize == ScreenSize()) return;
    roots.view = view;
    roots.screenSize = ScreenSize();
    // Goes through a copy, because a canvas that is enabled, disabled or moved meanwhile changes
    // the list.
    for (const Ref<Canvas>& canvas : std::vector{roots.list}) {
        if (canvas) canvas->Fit(view);
    }
}

const std::vector<Ref<Canvas>>& Canvas::Roots() {
    return PerGame<RootCanvases>().list;
}

// Only a canvas with none above it joins the list. Forgetting the remembered view afterwards makes
// the next FitAll fit the roots again.
void Canvas::OnEnable() {
    const Ref<SceneObject> parent = Object().Parent();
    if (parent && parent->GetInParent<Canvas>()) return;
    RootCanvases& roots = PerGame<RootCanvases>();
    roots.list.emplace_back(this);
    Fit(CameraView());
    // The view may be a passing one, between two scenes' cameras.
    roots.view = {};
}

void Canvas::OnDisable() {
    std::erase(PerGame<RootCanvases>().list, Ref{this});
}

// A move can turn a root into a nested canvas or back, so it registers anew. One that is not
// running is in no list and waits for OnEnable.
void Canvas::OnParentChanged() {
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

void Canvas::Fit(Rect view) {
    const Vec2 size = ScreenSize() / ScaleFactor();
    RectTransform::Of(Object()).SetSize(size);
    // One scale serves both axes: a view 10 units high over a rectangle 1000 layout pixels high
    // gives 0.01.
    Object().SetLocalScale(view.Size().y / size.y);
    Object().SetPosition({view.Center(), 0});
}

void Canvas::Draw(DrawList& list) {
    float alpha = 1;
    // Starts at the parent, since DrawTree counts this object's own group.
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        alpha *= OwnAlpha(*above);
    }
    DrawTree(list, Object(), alpha);
}

}  // namespace engine

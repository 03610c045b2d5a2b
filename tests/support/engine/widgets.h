#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"

// Bare interface objects for tests. In a window of the designed size a layout pixel is a screen pixel, and
// the centre of a canvas is at (240, 400).

namespace engine {

inline SceneObject& AddCanvas(std::string name = "Canvas", int order = 0) {
    return CreateObject(std::move(name)).Add<Canvas>(order).Object();
}

/// A flat image, `offset` from its parent's centre.
inline SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 offset = {}, Vec2 size = {100, 100}) {
    SceneObject& box = parent.AddChild(std::move(name));
    RectTransform::Of(box).Place(Anchor::kCenter, offset, size);
    box.Add<Image>();
    return box;
}

/// Makes `box` a clipped scroll view whose content hangs from its top-left corner.
template <class View = ScrollRect>
View& MakeScrollView(SceneObject& box, Vec2 contentSize) {
    box.Add<RectClip>();
    View& view = box.Add<View>();
    view.viewport = RectTransform::Of(box);
    view.content = RectTransform::Of(box.AddChild("Content")).Place(Anchor::kTopLeft, {}, contentSize);
    view.horizontal = contentSize.x > view.viewport->Size().x;
    view.vertical = !view.horizontal;
    return view;
}

}  // namespace engine

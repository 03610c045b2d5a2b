#pragma once

#include <string>

#include "engine/ui/rect_transform.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle::Kit {

/// The designed screen, which is always in view. A taller or wider window adds room around it, so anchor
/// bars to an edge and all else to the centre.
inline constexpr float kLayoutWidth = 480;
inline constexpr float kLayoutHeight = 800;

/// A place in a parent's rectangle, in layout pixels with Y up. Its pivot is always its centre.
struct Box {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    /// From the middle of the anchors to the box's centre.
    Vec2 offset;
    /// Added to the span between the anchors.
    Vec2 size;
};

/// Centred at (x, y) from the parent's centre. With no height it is square.
Box At(float x, float y, float width, float height = 0);
/// Centred at (x, y) from an anchor: `At(Anchor::kTopRight, -40, -40, 56)`.
Box At(Vec2 anchor, float x, float y, float width, float height = 0);
/// All of the parent less a margin, or less `{left, top, right, bottom}`.
Box Fill(float margin = 0);
Box Fill(Insets insets);
/// A strip of the parent's whole width along one edge.
Box AlongTop(float height);
Box AlongBottom(float height);
/// A centred strip of the parent's height, less a margin at its top and at its bottom.
Box PageColumn(float width, float top, float bottom);

/// An object, named by itself or by any of its components.
class Host {
public:
    Host(SceneObject& object) : object(object) {}
    Host(const Component& component) : object(component.Object()) {}

    SceneObject& operator*() const { return object; }
    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

/// Puts an object that is already there, such as a template's root, into a box.
SceneObject& Place(Host object, const Box& box);
/// An empty rectangle that holds or marks things.
SceneObject& AddGroup(Host parent, std::string name, const Box& box = Fill());

/// An object's height as it stands, from which a widget takes the size of its parts.
float HeightOf(Host object);

/// Switches an element's object off and hands the element on: `Hidden(AddIcon(...))`.
template <class T>
T& Hidden(T& element) {
    (*Host(element)).SetActive(false);
    return element;
}

/// Makes a root object a canvas over the screen, or lets an object under one sort by an order of its own.
SceneObject& MakeCanvas(SceneObject& object, int order);

}  // namespace Korvane::Vardelle::Kit

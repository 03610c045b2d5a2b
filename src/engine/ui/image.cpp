/*
 * Draws a sprite or flat colour in the object's rectangle. `Draw` first settles which sprite, tint
 * and rectangle to use, then hands them to one way of drawing: a ring comes before a border, and a
 * border before a plain bar or `Cover`.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// The largest size of `shape`'s proportions within `room`.
Vec2 FitInto(Vec2 shape, Vec2 room) {
    // The tighter side decides: 100 by 50 in a room of 300 by 100 scales by 2, to 200 by 100.
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

Rect FilledPart(Rect rect, float amount, FillOrigin origin) {
    // At 0.25 a width of 200 loses 150, taken from the side opposite the origin.
    const Vec2 empty = rect.Size() * (1 - amount);
    switch (origin) {
        case FillOrigin::Left: rect.max.x -= empty.x; break;
        case FillOrigin::Right: rect.min.x += empty.x; break;
        case FillOrigin::Bottom: rect.max.y -= empty.y; break;
        case FillOrigin::Top: rect.min.y += empty.y; break;
    }
    return rect;
}

}  // namespace

Image::Image(const Sprite* sprite) : sprite(sprite) {
    takesPointer = true;
}

Image::Image(std::string_view spritePath) : Image(Load<Sprite>(spritePath)) {}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(DrawList& list, Color tint) {
    const bool swapped = greyed && greyedSprite;
    const Sprite* shown = swapped ? greyedSprite : sprite;
    // A greyed sprite already looks unusable, so it is not dulled as well.
    if (!swapped) tint = Dulled(tint);

    Rect rect = GetRect().LocalRect();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Leaving on an empty rectangle also keeps `Cover` from dividing by a zero size below.
    if (amount == 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (shown && aspect == Aspect::Keep) {
        rect = Rect::Around(rect.Center(), FitInto(shown->size, rect.Size()));
    }

    if (fill == Fill::Ring) {
        AddRing(list, shown, rect, tint, amount, fillOrigin, fillClockwise);
    } else if (shown && shown->HasBorder()) {
        AddSliced(list, shown, FilledPart(rect, amount, fillOrigin), tint, borderScale);
    } else if (fill == Fill::Bar) {
        AddBar(list, shown, rect, tint, amount, fillOrigin);
    } else if (shown && aspect == Aspect::Cover) {
        // The share of the sprite that has the rectangle's proportions: for a square sprite in a
        // rectangle of 200 by 100 it is the full width and half the height, cut from the middle.
        const Vec2 share = FitInto(rect.Size(), shown->size) / shown->size;
        list.AddPart(shown, Rect::Around(Anchor::kCenter, share), rect, tint);
    } else {
        list.Add(shown, rect, tint);
    }
}

}  // namespace engine

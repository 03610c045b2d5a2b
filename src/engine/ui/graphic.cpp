/*
 * Asks for the object's rectangle at creation, and offers subclasses a tint that is darkened while
 * greyed.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr Color kDull{0.6f, 0.6f, 0.64f, 1};

}  // namespace

void Graphic::OnCreate() {
    RectTransform::Of(Object());
}

RectTransform& Graphic::GetRect() const {
    return RectTransform::Of(Object());
}

Color Graphic::Dulled(Color tint) const {
    return greyed ? tint * kDull : tint;
}

}  // namespace engine

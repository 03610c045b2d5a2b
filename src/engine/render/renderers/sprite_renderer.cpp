/*
 * Draws one sprite in a rectangle around its object's origin, as tiles when the material shifts
 * the texture and as slices otherwise.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/triangles/shapes.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string_view spritePath, int order) : sprite(Load<Sprite>(spritePath)) {
    sortingOrder = order;
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->WorldSize() : Vec2{});
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Rect rect = Rect::Around({}, Size());
    const Vec2 offset = material ? material->textureOffset : Vec2{};
    // A shifted picture leaves at one edge and has to come in again at the other, so it is drawn
    // as tiles the size of the whole rectangle.
    if (offset != Vec2{}) {
        AddTiled(list, sprite, rect, color, rect.Size(), offset);
    } else {
        AddSliced(list, sprite, rect, color, 1 / kSheetUnitsPerWorldUnit);
    }
}

}  // namespace engine

/*
 * Hands the current text, style and box to the text block at each draw and draws it at the
 * object's place.
 */
#include "engine/render/renderers/text_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprites/sprite.h"
#include "engine/render/triangles/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TextRenderer::Draw(DrawList& list) {
    // The block works in sheet units, so a box 100 wide has to shrink to 1 world unit.
    list.SetTransform(glm::scale(Object().LocalToWorld(), Vec3{1 / kSheetUnitsPerWorldUnit}));
    block.Set(text, style, Rect::Around({}, size));
    block.Draw(list, color);
}

}  // namespace engine

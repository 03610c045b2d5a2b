/*
 * Fills a catalog with the board's templates, cells first, then pieces, then rewards. It also has
 * the two helpers that hang a sprite or a number under a parent at a local position. AddPicture
 * returns the new child, so that more can be nested under it, while AddNumber returns the text
 * renderer itself.
 */
#include "content/board/board_content.h"

#include "content/content.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"

namespace Korvane::Vardelle {

SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view picture, int order,
                        Vec2 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition({position, 0});
    child.Add<SpriteRenderer>(picture, order);
    return child;
}

TextRenderer& AddNumber(SceneObject& parent, std::string name, int order, Vec2 position, Color color) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition({position, 0});
    TextRenderer& number = child.Add<TextRenderer>();
    number.sortingOrder = order;
    number.color = color;
    number.size = {72, 56};
    number.style = {.size = 44, .minSize = 24};
    return number;
}

void AddBoard(Catalog& catalog) {
    AddCellTemplates(catalog);
    AddPieceTemplates(catalog);
    AddRewardTemplates(catalog);
}

}  // namespace Korvane::Vardelle

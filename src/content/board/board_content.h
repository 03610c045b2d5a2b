#pragma once

#include <string>
#include <string_view>

#include "engine/assets/catalog.h"
#include "shell/prelude.h"

namespace engine {
class TextRenderer;
}

namespace Korvane::Vardelle {

void AddCellTemplates(Catalog& catalog);
void AddPieceTemplates(Catalog& catalog);
void AddRewardTemplates(Catalog& catalog);

/// Adds a child that shows one sprite in the world.
SceneObject& AddPicture(SceneObject& parent, std::string name, std::string_view picture, int order,
                        Vec2 position = {});

/// Adds a child that shows a count on a plaque.
TextRenderer& AddNumber(SceneObject& parent, std::string name, int order, Vec2 position, Color color);

}  // namespace Korvane::Vardelle

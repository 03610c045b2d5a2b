#pragma once

#include <string>

#include "engine/render/renderers/renderer.h"
#include "engine/render/text/text_block.h"

namespace engine {

/// Draws a short text in the world, in a box centred on its object. Its lengths are sheet units, like
/// those of the sprites beside it.
class TextRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;

    std::string text;
    TextStyle style;
    Color color;
    Vec2 size{100, 100};

private:
    TextBlock block;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/render/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// UTF-8 text set in the object's rectangle. Its outline is part of its `style`.
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {}) : style(style), text(text) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// The text as it is set now, for its measures.
    TextBlock& Block();

    void OnCreate() override;
    void Draw(DrawList& list, Color tint) override;

    TextStyle style;
    /// Makes the rectangle just as wide, or as high, as the text: at creation and for each new text. It is
    /// meant for an axis along which the text neither wraps nor shrinks.
    bool fitWidth = false;
    bool fitHeight = false;

private:
    void FitRect();

    std::string text;
    TextBlock block;
};

}  // namespace engine

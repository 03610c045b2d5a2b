/*
 * Lays a string out in the object's rectangle and can fit that rectangle to the result.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    FitRect();
}

TextBlock& Text::Block() {
    // Set afresh at each call, since `style` is open to change from outside.
    block.Set(text, style, GetRect().LocalRect());
    return block;
}

void Text::OnCreate() {
    Graphic::OnCreate();
    FitRect();
}

void Text::Draw(DrawList& list, Color tint) {
    Block().Draw(list, Dulled(tint));
}

void Text::FitRect() {
    // The outline adds its width on both sides.
    if (fitWidth || fitHeight) GetRect().Fit(Block().Size() + 2 * style.outlineWidth, fitWidth, fitHeight);
}

}  // namespace engine

/*
 * Builds two small pieces of the level interface: a goal's picture with its count below, and a
 * "Level" caption joined to a number.
 */
#include "content/level_ui/layouts.h"

namespace Korvane::Vardelle {

using namespace Kit;

void BuildGoal(SceneObject& root) {
    Place(root, At(0, 0, 70, 100));
    AddIcon(root, "Image", At(0, 16, 70));
    AddLabel(root, "Text", At(0, -34, 70, 34), "", Ink(30));
}

Text& AddLevelNumber(Host parent, std::string name, Vec2 anchor, float y, const Lettering& look) {
    // The two meet where they are centred for a number of two digits.
    const float size = look.style.size;
    // At size 15 the seam lies at 9.3 and each side keeps 1.8 from it, so the caption ends at 7.5
    // and the number starts at 11.1.
    const float seam = 0.62f * size;
    const float gap = 0.12f * size;
    AddLabel(parent, "LabelLevel", At(anchor, seam - gap - 1.5f * size, y, 3 * size, 1.5f * size), "Level",
             look.Right());
    return AddLabel(parent, std::move(name), At(anchor, seam + gap + size, y, 2 * size, 1.5f * size), "",
                    look.Left());
}

}  // namespace Korvane::Vardelle

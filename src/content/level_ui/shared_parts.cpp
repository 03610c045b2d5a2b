#include "content/level_ui/layouts.h"
#include "engine/particles/particle_system.h"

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
    const float seam = 0.62f * size;
    const float gap = 0.12f * size;
    AddLabel(parent, "LabelLevel", At(anchor, seam - gap - 1.5f * size, y, 3 * size, 1.5f * size), "Level",
             look.Right());
    return AddLabel(parent, std::move(name), At(anchor, seam + gap + size, y, 2 * size, 1.5f * size), "",
                    look.Left());
}

SceneObject& AddSparkles(Host parent, std::string name, float reach, int count) {
    constexpr float kDrag = 4;
    SceneObject& effect = Hidden(AddGroup(parent, std::move(name), At(0, 0, 0)));
    AddInterfaceParticles(effect, {.sprite = "UI/sparkle",
                                   .burst = count,
                                   .even = true,
                                   .life = {0.4f, 0.7f},
                                   .speed = {0.7f * kDrag * reach, 1.2f * kDrag * reach},
                                   .drag = kDrag,
                                   .size = {0.3f * reach, 0.5f * reach},
                                   .spin = {-180, 180},
                                   .colors = {kWhite, Palette::kGold},
                                   .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0}}});
    return effect;
}

}  // namespace Korvane::Vardelle

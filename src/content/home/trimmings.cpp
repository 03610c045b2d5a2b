// What several pages of the map scene have in common.

#include "content/home/home.h"
#include "engine/particles/particle_system.h"

namespace Korvane::Vardelle {

using namespace Kit;

// Returns the inner frame and not the bar, so what a page adds is laid out within the page's width
// and 5 above the bar's middle, however wide the bar is.
SceneObject& AddTopBar(Host parent, std::string name) {
    Image& bar = AddPlate(parent, std::move(name), AlongTop(kTopBarHeight), "UI/bar_top");
    bar.takesPointer = true;
    return AddGroup(bar, "Frame", At(0, 5, kLayoutWidth, 60));
}

// Pieces start along a line `width` wide and fall within 10 degrees of straight down. They live 5
// seconds on average, so a rate of 3 keeps about 15 in the air, and prewarming shows them from the
// first frame. Each fades out over the last 30% of its life.
void AddRibbonRain(SceneObject& object, float width, float rate) {
    AddInterfaceParticles(object, {.sprite = "UI/rounded",
                                   .rate = rate,
                                   .loop = true,
                                   .prewarm = true,
                                   .box = {width, 0},
                                   .direction = {260, 280},
                                   .life = {4, 6},
                                   .speed = {60, 110},
                                   .sway = {6, 18},
                                   .size = {11, 17},
                                   .aspect = 0.45f,
                                   .angle = {0, 360},
                                   .spin = {-200, 200},
                                   .colors = {Palette::kGold, Color::Hex(0xff6f7d), Color::Hex(0x7be05a),
                                              Color::Hex(0xc77dff), kWhite},
                                   .alphaOverLife = {{0.7f, 1}, {1, 0}}});
}

}  // namespace Korvane::Vardelle

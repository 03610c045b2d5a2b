/*
 * Builds two developer overlays, each on a canvas of its own: a cheat panel with a win button,
 * readouts and advert controls, and a small frame rate label.
 */
#include "content/kit/kit.h"
#include "content/splash/splash.h"
#include "shell/dev/show_stats.h"
#include "shell/dev/ui_cheat.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr int kCheatOrder = 25;
constexpr int kFrameRateOrder = 31000;

void AddNativeAdvertControls(SceneObject& root) {
    // Rows go down in steps of 60: the fields stand at 120, 60, 0 and -60, and the loop leaves `y`
    // at -120 for the two buttons.
    float y = 120;
    for (const char* field : {"Width", "Height", "XOffset", "YOffset"}) {
        AddInputField(root, fmt::format("InputField{}", field), At(0, y, 200, 56), field, 5);
        y -= 60;
    }
    AddTextButton(root, "ButtonShowNative", At(-60, y, 110, 48), "Show", Hue::Blue);
    AddTextButton(root, "ButtonHideNative", At(60, y, 110, 48), "Hide", Hue::Blue);
}

}  // namespace

void BuildCheatOverlay(SceneObject& root) {
    // The component is added before its labels, so that the two frame rate texts can be stored in
    // it as they are made.
    auto& cheat = MakeCanvas(root, kCheatOrder).Add<UICheat>();
    AddTextButton(root, "ButtonPassGame", At(Anchor::kTopRight, -44, -160, 76, 44), "Win", Hue::Gold);
    cheat.fpsText =
        AddLabel(root, "TextFPS", At(Anchor::kTopLeft, 56, -150, 100, 20), "", Outlined(16).Left());
    cheat.textAFPS =
        AddLabel(root, "TextAFPS", At(Anchor::kTopLeft, 56, -170, 100, 20), "", Outlined(16).Left());
    AddLabel(root, "TextResolution", At(Anchor::kTop, 0, -160, 200, 20), "", Outlined(16));
    AddNativeAdvertControls(root);
}

void BuildFrameRateLabel(SceneObject& root) {
    MakeCanvas(root, kFrameRateOrder).Add<ShowStats>();
    AddLabel(root, "TextFPS", At(Anchor::kBottomLeft, 44, 10, 80, 18), "", Outlined(14).Left());
}

}  // namespace Korvane::Vardelle

/*
 * Builds the start panel and wires its parts to the `UISplash` component on the same root. The
 * component is made first, because the load bar, the skeleton and the start button are stored in
 * its fields as they are built. The switches are corrected later, by a small component that reads
 * the saved audio settings when it starts.
 */
#include "content/kit/kit.h"
#include "content/scenery/creatures.h"
#include "content/scenery/scenery.h"
#include "content/splash/splash.h"
#include "engine/anim/skeletons/skeleton.h"
#include "shell/player/save_manager.h"
#include "shell/startup/game_driver.h"
#include "shell/startup/ui_splash.h"
#include "shell/widgets/buttons/ex_button.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// Shows the off face on the switches that the player left off.
class SavedSwitches final : public Component {
    // The names must match those that `AddTopBar` gives the buttons, since the result of `Find` is
    // used without a check. A switch that is on needs no call.
    void OnStart() override {
        const AudioSettingData& settings = SaveMgr::GetAudioSettingData();
        if (!settings.isBGMOn) Object().Find<EXButton>("ButtonMusicOn")->SetOffSprite();
        if (!settings.isSoundOn) Object().Find<EXButton>("ButtonSoundOn")->SetOffSprite();
    }
};

void AddTopBar(SceneObject& panel) {
    SceneObject& bar = AddGroup(panel, "TopBar", AlongTop(76));
    AddSwitchButton(bar, "ButtonMusicOn", At(Anchor::kRight, -100, 0, 52), "music");
    AddSwitchButton(bar, "ButtonSoundOn", At(Anchor::kRight, -40, 0, 52), "sound");
    // Sits on the bar itself, because its search for the two buttons begins at its own object.
    bar.Add<SavedSwitches>();
}

void AddLoadBar(SceneObject& panel, UISplash& splash) {
    SceneObject& group = AddGroup(panel, "LoadBar", At(Anchor::kBottom, 0, 120, 340, 80));
    AddLabel(group, "TextLoading", At(0, 22, 300, 34), "Diving in...", Outlined(26));
    // The component gets the whole group as well as the fill, so it can treat caption and bar as
    // one.
    splash.loadBar = group;
    splash.progressBar = AddProgressBar(group, "Progress", At(0, -18, 340, 32)).fill;
}

}  // namespace

void BuildSplashPanel(SceneObject& root) {
    auto& splash = MakeCanvas(root, 0).Add<UISplash>();
    AddScenery(root.AddChild("BG"), SplashBackdrop());
    SceneObject& panel = AddGroup(root, "Panel");

    Loop(AddIcon(panel, "Logo", At(0, 215, 440, 200), "UI/logo"), Motion::Bob);
    SceneObject& tibo = AddGroup(panel, "Tibo", At(0, -20, 210, 180));
    // Enlarges the finished figure as a whole: the box of 210 by 180 covers 273 by 234 units.
    tibo.SetLocalScale(1.3f);
    splash.skeletonGraphics = {AddTibo(tibo, "wave")};

    AddTopBar(panel);
    AddLoadBar(panel, splash);
    // Has the same anchor and offset as the load bar, so the two overlap whenever both are active.
    splash.btnStart = AddTextButton(panel, "ButtonStart", At(Anchor::kBottom, 0, 120, 240, 84), "Play");
    // The panel blinks the button's first label, and the caption must not leave it blank.
    AddLabel(*splash.btnStart, "TextHint", At(Anchor::kBottom, 0, -20, 300, 32), "The reef is waiting!",
             Outlined(22))
        .Object()
        .SetSiblingIndex(0);
    splash.btnStart->onClick.Add(root, GameDriver::StartGame);
}

}  // namespace Korvane::Vardelle

/*
 * Drives the splash panel from two broadcasts: progress fills the bar, and completion swaps it for
 * the start button and sets the figures moving. `loaded` remembers the completion, so that OnStart
 * does not freeze the figures if the message came first.
 */
#include "shell/startup/ui_splash.h"

#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "shell/events/messenger.h"
#include "shell/startup/game_driver.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBlinkSeconds = 1.5f;

void Blink(Text& label) {
    // Runs from the label's present alpha to 0 and back. This ease overshoots both ends, hence the
    // clamp.
    TweenValue(label, label.color.a, 0, kBlinkSeconds,
               [&label](float alpha) { label.color.a = Clamp01(alpha); })
        .SetEase(Ease::InOutBack)
        .SetLoops(Tween::kForever, LoopStyle::BackAndForth);
}

}  // namespace

void UISplash::OnCreate() {
    if (btnStart) btnStart->Object().SetActive(false);
    BindSwitch("Panel/TopBar/ButtonMusicOn", AudioMgr::TurnBGM);
    BindSwitch("Panel/TopBar/ButtonSoundOn", AudioMgr::TurnSound);

    // Permanent, as the clean-up that follows this scene's own load is still to come.
    using namespace MessageEvents::UI;
    Messenger::AddListener(UISplash_ProgressBarValueChange, this, &UISplash::OnProgressValueChange);
    Messenger::MarkAsPermanent(UISplash_ProgressBarValueChange);
    Messenger::AddListener(UISplash_ResourcesLoadComplete, this, &UISplash::OnResourcesLoadedComplete);
    Messenger::MarkAsPermanent(UISplash_ResourcesLoadComplete);
    progressBar->fillAmount = 0;
}

void UISplash::OnStart() {
    if (const Ref<Text> label = btnStart ? btnStart->Object().GetInChildren<Text>() : nullptr) Blink(*label);
    if (!loaded) SetFiguresSpeed(0);
}

void UISplash::BindSwitch(std::string_view path, void (*turn)()) {
    // A panel without this button is left as it is, as both switches are optional.
    if (const Ref<Button> button = Object().Find<Button>(path)) button->onClick.Add(this, turn);
}

void UISplash::OnProgressValueChange(float value) {
    // Once either flag is set the bar stands still. The final fraction still gets through, because
    // the driver sets its flags only after that broadcast.
    const GameDriver::RunState& run = GameDriver::State();
    if (!run.loadedResources && !run.loadComplete) progressBar->fillAmount = value;
}

void UISplash::OnResourcesLoadedComplete() {
    loaded = true;
    ShowStartButton();
    SetFiguresSpeed(1);
}

void UISplash::ShowStartButton() {
    if (btnStart) btnStart->Object().SetActive(true);
    // Unlike the button, `loadBar` is not optional and must be set.
    loadBar->SetActive(false);
}

void UISplash::SetFiguresSpeed(float timeScale) {
    for (const Ref<Skeleton>& figure : skeletonGraphics) {
        if (figure) figure->timeScale = timeScale;
    }
}

}  // namespace Korvane::Vardelle

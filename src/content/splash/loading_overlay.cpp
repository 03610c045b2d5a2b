/*
 * Puts together the picture that covers the screen while something loads: canvas and backdrop
 * first, then a content group sized to the layout with the glow, the creature, the caption, the
 * bubbles and a tip. The motion is handed to tweens that run on after the builder has returned, so
 * nothing here is updated by hand. One canvas group on the root fades the whole picture in.
 */
#include "content/kit/kit.h"
#include "content/scenery/creatures.h"
#include "content/scenery/scenery.h"
#include "content/splash/splash.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "shell/scenes/loading_manager.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// Over every panel.
constexpr int kOverlayOrder = 20000;
constexpr float kFadeInSeconds = 0.25f;

constexpr int kBubbles = 3;
constexpr float kHopSeconds = 0.32f;

constexpr std::string_view kTips[] = {
    "Four in a row make a piece that clears a whole line.",
    "A square of four sends a jellyfish to help you.",
    "Match in an L or a T to get a bomb.",
    "Five in a row make a rainbow that takes a whole colour.",
    "Swap two special pieces for a far bigger blast.",
    "Matches near the bottom stir up the most pieces.",
    "Moves that you have left turn into coins.",
};

/// Bubbles that hop one after another.
void AddWaitingSign(SceneObject& parent) {
    constexpr int kMiddle = kBubbles / 2;
    for (int index = 0; index < kBubbles; ++index) {
        // Centres the row on 0: with three bubbles the middle index is 1, which gives -36, 0 and
        // 36.
        const float x = 36 * static_cast<float>(index - kMiddle);
        SceneObject& bubble = AddIcon(parent, "Bubble", At(x, -118, 26), "Scenery/bubble").Object();
        // Each bubble starts a third of a hop after the one before, at 0, about 0.107 and about
        // 0.213 seconds, which makes the row ripple.
        TweenLocalMoveY(bubble, -102, kHopSeconds)
            .SetDelay(kHopSeconds * static_cast<float>(index) / kBubbles)
            .SetLoops(Tween::kForever, LoopStyle::BackAndForth);
    }
}

}  // namespace

void BuildLoadingOverlay(SceneObject& root) {
    MakeCanvas(root, kOverlayOrder).Add<UICanvasLoading>();
    AddScenery(root.AddChild("BG"), SplashBackdrop(), Mood::Calm);

    SceneObject& content = AddGroup(root, "Content", At(0, 0, kLayoutWidth, kLayoutHeight));
    AddIcon(content, "Glow", At(0, 80, 380), "UI/glow").color = Palette::kFoam.WithAlpha(0.35f);
    AddTibo(AddGroup(content, "Tibo", At(0, 80, 210, 180)), "move");
    AddLabel(content, "TextLoading", At(0, -56, 300, 48), "Loading", Outlined(38));
    AddWaitingSign(content);
    Image& plate = AddPlate(content, "Tip", At(0, -230, 400, 96), "UI/inset_dark");
    // The tip is drawn once per build, so it stays the same for as long as this overlay stands.
    AddLabel(plate, "Text", Fill(16), LookRandom().Pick(kTips), Ink(23, Palette::kFoam).Wrapped());

    auto& group = root.Add<CanvasGroup>();
    // Hidden before the tween is made, so that the overlay cannot flash up at full strength first.
    // The callback holds the group by reference and must not outlive it.
    group.alpha = 0;
    TweenValue(group, 0, 1, kFadeInSeconds, [&group](float alpha) { group.alpha = alpha; });
}

}  // namespace Korvane::Vardelle


/*
 * Builds a level's two announcements, a word that pops up over the board and a start banner with a
 * row for the goals, and gives the board a reference to each. AddStartBanner links the popup
 * component and the board both ways before it fills in the popup's parts. AddGuide comes last
 * because it hangs its groups from popup.content, which has to exist by then.
 */
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "content/scenery/creatures.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/particles/particle_system.h"
#include "ui_level/bars/ui_popup_target.h"
#include "ui_level/bars/ui_tip_word.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// The word grows from nothing to full size by 0.35, holds until 1.25 and has shrunk away at 1.5.
Clip WordPop() {
    return {.tracks = {{.scale = {{0, 0}, {0.35f, 1, Ease::OutBack}, {1.25f, 1}, {1.5f, 0, Ease::InBack}}}}};
}

Emitter Bubbles() {
    return {.sprite = "Scenery/bubble",
            .life = {0.7f, 1.2f},
            .speed = {20, 90},
            .gravity = {0, 140},
            .sway = {2, 6},
            .size = {12, 32},
            .alphaOverLife = {{0.6f, 1}, {1, 0}}};
}

/// Tibo waits on the banner's upper edge.
void AddGuide(UIPopupTarget& popup) {
    const Box perch = At(-164, 118, 0);
    // The puff hangs from the content and not from the fish, so it stays at the perch if the fish
    // moves off.
    popup.fxFishPopLocal = Hidden(AddGroup(*popup.content, "Bubbles", perch));
    Emitter puff = Bubbles();
    puff.burst = 12;
    puff.radius = {10, 50};
    AddInterfaceParticles(*popup.fxFishPopLocal, puff);

    SceneObject& fish = AddGroup(*popup.content, "Fish", perch);
    fish.SetLocalScale(0.6f);
    popup.fish = AddTibo(fish, "wave");
    // Under the fish's scale of 0.6 the trail starts 48 to its left, not 80.
    popup.fxFishPop = Hidden(AddGroup(fish, "Trail", At(-80, 0, 0)));
    Emitter trail = Bubbles();
    // In world space the bubbles already let go stay behind while the fish moves on; in local
    // space they would move with it.
    trail.space = ParticleSpace::World;
    trail.rate = 45;
    AddInterfaceParticles(*popup.fxFishPop, trail);
}

}  // namespace

void AddWords(SceneObject& canvas, Board& board) {
    SceneObject& root = AddGroup(canvas, "TipWord");
    AddIcon(root, "Image", At(0, 0, 0)).Object().Add<Animator>().AddState({.name = "word", .clip = WordPop});
    board.tipWordUI = root.Add<UITipWord>();
}

void AddStartBanner(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(AddGroup(canvas, "PopupTarget"));
    UIPopupTarget& popup = root.Add<UIPopupTarget>();
    popup.board = board;
    board.popupTargetUI = popup;

    popup.content = AddGroup(root, "Content", At(Anchor::kTop, 0, 130, 420, 180));
    popup.endPosTrans = AddGroup(root, "EndPos", At(0, 20, 0));
    popup.fishEndPoint = AddGroup(root, "FishEndPoint", At(Anchor::kRight, 120, 0, 0));

    Image& banner = AddPlate(*popup.content, "Default", Fill(), "UI/dialog");
    popup.defaultContent = banner.Object().Add<CanvasGroup>();
    AddRibbon(banner, "Ribbon", At(Anchor::kTop, 0, -4, 250, 72), "Collect");
    popup.targetContainer = AddRow(banner, "TargetContainer", At(0, -2, 370, 100), 6).Object();
    popup.targetItemUIPrefab = BuildGoal;
    AddGuide(popup);
}

}  // namespace Korvane::Vardelle

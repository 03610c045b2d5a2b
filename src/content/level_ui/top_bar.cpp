
/*
 * Lays out the bar along the top of a level and ties it to the board. AddTopBar creates UITop
 * first, because the coin and score helpers store their labels in it, while AddTargets hangs its
 * UITarget on the board directly. The moves and time countdowns share the left box, and the
 * targets and the coin counter share the middle one, where the coins start transparent.
 * BuildTargetItem makes a single target, apart from the bar.
 */
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "ui_level/bars/ui_target.h"
#include "ui_level/bars/ui_top.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr float kPlateHeight = 104;
/// The middle of the three plates, from the top of the screen.
constexpr float kPlateY = -62;

/// From the middle of the screen to the countdown, and to the score with the pause button under it.
constexpr float kSideX = 188;
constexpr float kSideWidth = 96;
constexpr float kScoreHeight = 64;

Box MiddlePlate() {
    return At(Anchor::kTop, 0, kPlateY, 274, kPlateHeight);
}

Clip Collected() {
    Clip clip = Motion::Bump();
    // Aimed at the icon alone, so the count under it stays still.
    clip.tracks.front().target = "Icon";
    return clip;
}

Clip Completed() {
    // The tick grows from nothing in the same 0.35 seconds in which the icon swells and settles.
    // Both names must match the children made in BuildTargetItem.
    return {.tracks = {{.target = "Icon", .scale = Smooth({{0, 1}, {0.12f, 1.35f}, {0.35f, 1}})},
                       {.target = "Image", .scale = {{0, 0}, {0.35f, 1, Ease::OutBack}}}}};
}

/// Returns the number.
Text& AddCountdown(SceneObject& bar, const std::string& name) {
    Image& plate =
        AddPlate(bar, name, At(Anchor::kTop, -kSideX, kPlateY, kSideWidth, kPlateHeight), "UI/hud_coral");
    AddLabel(plate, "Label", At(0, 28, 80, 26), name, OnHue(20, Hue::Coral));
    return AddLabel(plate, "Text", At(0, -10, 80, 60), "", OnHue(50, Hue::Coral));
}

void AddScore(SceneObject& bar, UITop& top) {
    // Lines up the top edges: -62 + (104 - 64) / 2 = -42, and half of 64 above that is -10, where
    // the 104 high plates also begin.
    const float y = kPlateY + (kPlateHeight - kScoreHeight) / 2;
    Image& plate =
        AddPlate(bar, "Score", At(Anchor::kTop, kSideX, y, kSideWidth, kScoreHeight), "UI/hud_blue");
    plate.borderScale = 0.7f;
    top.textLevel =
        AddLevelNumber(plate, "TextLevel", Anchor::kCenter, 15, Outlined(15, Palette::kNavy, Palette::kFoam));
    AddLabel(plate, "TextScore", At(0, -7, 78, 34), "0", Outlined(26));
}

void AddPauseButton(SceneObject& bar) {
    // The extra 2 gives a height of 42, so the button reaches from the plates' lower edge at -114
    // up to -72 and overlaps the score plate, which ends at -74.
    constexpr float kHeight = kPlateHeight - kScoreHeight + 2;
    const Box box = At(Anchor::kTop, kSideX, kPlateY - (kPlateHeight - kHeight) / 2, kSideWidth - 2, kHeight);
    AddSquareButton(bar, "ButtonPause", box, "UI/glyph_pause", Hue::Green);
}

/// It takes the place of the targets in bonus time.
void AddCoinCounter(SceneObject& bar, UITop& top) {
    Image& plate = AddPlate(bar, "Coin", MiddlePlate(), "UI/hud_sand");
    top.coinCanvasGroup = plate.Object().Add<CanvasGroup>();
    top.coinCanvasGroup->alpha = 0;
    top.coinUITransform = AddIcon(plate, "Icon", At(-46, 4, 66), "UI/coin").Object();
    top.textCoin = AddLabel(plate, "Text", At(54, 4, 116, 60), "", Ink(50).Left());
}

void AddTargets(SceneObject& bar, Board& board) {
    SceneObject& panel = AddGroup(bar, "PanelTarget", MiddlePlate());
    AddPlate(panel, "Container", Fill(), "UI/hud_sand");
    AddGroup(panel, "ItemContainer", At(0, 18, 0));
    board.targetUI = panel.Add<UITarget>();
    board.targetUI->board = board;
    // On the panel rather than the plate, so that one alpha covers the plate and the items
    // together.
    board.targetUI->canvasGroup = panel.Add<CanvasGroup>();
}

}  // namespace

void BuildTargetItem(SceneObject& root) {
    Place(root, At(0, 0, 45));
    AddIcon(root, "Icon", At(0, 0, 54));
    AddLabel(root, "Text", At(0, -41, 60, 30), "", Ink(27));
    // Lies over the count, and starts hidden.
    Hidden(AddIcon(root, "Image", At(0, -38, 34), "UI/tick"));
    root.Add<Animator>()
        .AddState({.name = "OnCollect", .clip = Collected})
        .AddState({.name = "Complete", .clip = Completed, .flag = "OnComplete"});
}

void AddTopBar(SceneObject& canvas, Board& board) {
    SceneObject& bar = AddGroup(canvas, "PanelTop", AlongTop(160));
    UITop& top = bar.Add<UITop>();
    top.board = board;
    board.topUI = top;

    top.textMoves = AddCountdown(bar, "Moves");
    AddCountdown(bar, "Time");
    AddTargets(bar, board);
    AddCoinCounter(bar, top);
    AddScore(bar, top);
    AddPauseButton(bar);
}

}  // namespace Korvane::Vardelle

#include "content/board/piece_clips.h"

#include "board/board.h"
#include "engine/anim/clips/clip.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {
namespace {

/// A clip that does `motion` to a piece's picture. A timebomb's has a name of its own.
Clip OnPicture(const Track& motion, bool loop = false) {
    Clip clip{.tracks = {motion, motion}, .loop = loop};
    clip.tracks[0].target = Item::kPictureName;
    clip.tracks[1].target = "timer_bomb";
    return clip;
}

/// Whatever a clip does not drive goes back to rest.
Clip Idle() {
    return {};
}

/// Squashes onto its base, springs up a little too far, and settles.
Clip FallFinished() {
    return OnPicture(
        {.y = Smooth({{0, 0}, {0.06f, -0.13f}, {0.17f, 0.07f}, {0.27f, -0.02f}, {0.35f, 0}}),
         .scaleX = Smooth({{0, 1}, {0.06f, 1.13f}, {0.17f, 0.95f}, {0.27f, 1.02f}, {0.35f, 1}}),
         .scaleY = Smooth({{0, 1}, {0.06f, 0.82f}, {0.17f, 1.07f}, {0.27f, 0.97f}, {0.35f, 1}})});
}

/// Swells, wobbles, and takes a breath before the next time.
Clip HintShake() {
    return OnPicture(
        {.y = Smooth({{0, 0}, {0.18f, 0.06f}, {0.66f, 0.06f}, {0.85f, 0}}),
         .angle = Smooth({{0.1f, 0}, {0.22f, 12}, {0.38f, -12}, {0.53f, 9}, {0.67f, -5}, {0.8f, 0}}),
         .scale = Smooth({{0, 1}, {0.18f, 1.14f}, {0.66f, 1.1f}, {0.85f, 1}, {1.3f, 1}})},
        true);
}

Clip ScaleOneToZero() {
    return OnPicture({.scale = {{0, 1}, {0.3f, 0, Ease::InQuad}}});
}

Clip SwapScaleUp() {
    return OnPicture({.scale = Smooth({{0, 1}, {0.08f, 1.15f}, {0.16f, 1}})});
}

Clip SwapScaleDown() {
    return OnPicture({.scale = Smooth({{0, 1}, {0.08f, 0.85f}, {0.16f, 1}})});
}

/// Gives under the finger like jelly.
Clip Flash() {
    return OnPicture({.scaleX = Smooth({{0, 1}, {0.07f, 1.18f}, {0.18f, 0.95f}, {0.28f, 1.04f}, {0.38f, 1}}),
                      .scaleY = Smooth({{0, 1}, {0.07f, 0.9f}, {0.18f, 1.14f}, {0.28f, 0.98f}, {0.38f, 1}})});
}

}  // namespace

void SetPieceClips(Board& board) {
    board.animClipIdle = Idle;
    board.animClipFallFinished = FallFinished;
    board.animClipHintShake = HintShake;
    board.animClipScaleOneToZero = ScaleOneToZero;
    board.animClipSwapScaleUp = SwapScaleUp;
    board.animClipSwapScaleDown = SwapScaleDown;
    board.animClipFlash = Flash;
}

}  // namespace Korvane::Vardelle

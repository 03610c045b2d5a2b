/*
 * Describes motions as curves of time and value, and gives objects an idle loop. The clips name no
 * target, so a caller can play them on the object itself or aim them at a child, as the dialog's
 * frame clips do. Loop takes the function that makes a clip, not the clip.
 */
#include "content/kit/motions.h"

namespace Korvane::Vardelle::Kit {
namespace Motion {
namespace {

// Squash ends at this scale and Rebound starts from it, so change both through this constant or
// the button jumps between them.
constexpr Vec2 kSquashed{0.96f, 0.88f};

Clip Revolution(float seconds) {
    // A full turn ends at the angle where it began, so the repeat does not show.
    return {.tracks = {{.angle = {{0, 0}, {seconds, -360}}}}, .loop = true};
}

}  // namespace

Clip PopIn() {
    return {.tracks = {{.scale = {{0, 0.5f}, {0.32f, 1, Ease::OutBack}}, .alpha = {{0, 0}, {0.12f, 1}}}}};
}

Clip PopOut() {
    return {.tracks = {{.scale = {{0, 1}, {0.22f, 0.6f, Ease::InBack}}, .alpha = {{0.1f, 1}, {0.22f, 0}}}}};
}

Clip Bump() {
    return {.tracks = {{.scale = {{0, 1}, {0.08f, 1.25f, Ease::OutQuad}, {0.25f, 1, Ease::InOutSine}}}}};
}

Clip Squash() {
    return {.tracks = {{.scaleX = {{0, 1}, {0.06f, kSquashed.x, Ease::OutQuad}},
                        .scaleY = {{0, 1}, {0.06f, kSquashed.y, Ease::OutQuad}}}}};
}

Clip Rebound() {
    return {.tracks = {{.scaleX = Smooth({{0, kSquashed.x}, {0.13f, 1.03f}, {0.26f, 1}}),
                        .scaleY = Smooth({{0, kSquashed.y}, {0.09f, 1.07f}, {0.18f, 0.98f}, {0.26f, 1}})}}};
}

Clip Pulse() {
    return {.tracks = {{.scale = Smooth({{0, 1}, {0.7f, 1.05f}, {1.4f, 1}})}}, .loop = true};
}

Clip Bob() {
    return {.tracks = {{.y = Wave({.amplitude = 5, .length = 2.4f})}}, .loop = true};
}

Clip Wiggle() {
    const Curve shake = Smooth({{0, 0}, {0.1f, 8}, {0.22f, -8}, {0.34f, 5}, {0.46f, -3}, {0.56f, 0}});
    // The shake is over at 0.56 and the clip lasts 1.8, which leaves a rest of 1.24 before the
    // next one.
    return {.tracks = {{.angle = shake}}, .loop = true, .minLength = 1.8f};
}

Clip Turn() {
    return Revolution(16);
}

Clip Spin() {
    return Revolution(1.2f);
}

}  // namespace Motion

void Loop(Host object, Clip (*clip)()) {
    Animator& animator = object->GetOrAdd<Animator>();
    animator.AddState({.name = Motion::kIdleState, .clip = clip});
    animator.autoPlay = Motion::kIdleState;
}

}  // namespace Korvane::Vardelle::Kit

#pragma once

#include "content/kit/placement.h"
#include "engine/anim/clips/animator.h"

namespace Korvane::Vardelle::Kit {

/// Clips that move the object that plays them: `animator.AddState({.name = "Show", .clip = Motion::PopIn})`.
namespace Motion {
// Once.
Clip PopIn();
Clip PopOut();
/// A short swell, for a number that has changed.
Clip Bump();
/// A button gives way, and springs back.
Clip Squash();
Clip Rebound();

// Without end.
Clip Pulse();
Clip Bob();
/// A shake now and then, for what waits to be opened.
Clip Wiggle();
/// Slowly, as rays do, and briskly, as the sign of waiting does.
Clip Turn();
Clip Spin();

/// The state in which `Loop` plays its clip.
inline constexpr const char* kIdleState = "Idle";
}  // namespace Motion

/// Plays a clip whenever the object is active. A button goes back to it after each press.
void Loop(Host object, Clip (*clip)());

}  // namespace Korvane::Vardelle::Kit

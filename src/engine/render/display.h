#pragma once

#include "engine/core/math.h"

/// What game code may ask of the screen. All of it works when there is none.
namespace engine::Display {

inline constexpr int kCommonWidth = 1920;

/// The window in pixels.
Vec2i Size();

/// The width in pixels of the whole display; `kCommonWidth` when there is no screen.
int Width();

/// The frames a second that the app's loop aims at.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Switch it on while a text field has the focus.
void SetTextInput(bool on);

/// Sends the device `count` separate draws that cannot be seen, for a benchmark to time.
void DrawOffScreen(int count);

}  // namespace engine::Display

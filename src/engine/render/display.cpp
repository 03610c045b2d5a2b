/*
 * Answers questions about the window and display and passes requests on to the screen. Without a
 * screen, requests are dropped and the display width falls back to a constant, so callers need no
 * check of their own.
 */
#include "engine/render/display.h"

#include <array>

#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"

namespace engine::Display {
namespace {

struct FrameRate {
    int target = 60;
};

}  // namespace

Vec2i Size() {
    return CurrentPlatform().screenSize;
}

int Width() {
    const Screen* screen = CurrentPlatform().screen;
    return screen ? screen->DisplayWidth() : kCommonWidth;
}

int TargetFrameRate() {
    return PerGame<FrameRate>().target;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    PerGame<FrameRate>().target = std::max(framesPerSecond, 1);
}

void SetTextInput(bool on) {
    if (Screen* screen = CurrentPlatform().screen) screen->SetTextInput(on);
}

void DrawOffScreen(int count) {
    Screen* screen = CurrentPlatform().screen;
    if (!screen) return;
    // Both coordinates of every corner are -1 or less, which keeps the triangle out of view.
    const std::array<ScreenVertex, 3> unseen{{{.position{-9, -9}}, {.position{-1, -9}}, {.position{-9, -1}}}};
    for (int draw = 0; draw < count; ++draw) screen->Draw(nullptr, false, unseen);
    screen->Flush();
}

}  // namespace engine::Display

#include "engine/sdl/window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/render/display.h"
#include "engine/render/sprites/page.h"
#include "engine/render/sprites/sprite.h"
#include "engine/runtime.h"
#include "engine/sdl/input_events.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/surface.h"

namespace engine {
namespace {

constexpr Vec2i kLeastSize = kDesignSize / 2;
/// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.92f;

/// Set on SIGHUP. A signal handler may safely touch nothing else.
volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int /*signal*/) {
    hungUp = 1;
}

/// While it lives, SIGHUP ends the game as SIGTERM and SIGINT do, which SDL sees to: a terminal that closes
/// sends it to the game that was started from it. A game that was started to ignore it goes on doing so.
class HangUpEndsTheGame {
public:
    HangUpEndsTheGame() {
        hungUp = 0;
        sigaction(SIGHUP, nullptr, &former);
        if (former.sa_handler == SIG_IGN) return;
        struct sigaction action {};
        action.sa_handler = OnHangUp;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGHUP, &action, nullptr);
    }
    HangUpEndsTheGame(const HangUpEndsTheGame&) = delete;
    HangUpEndsTheGame& operator=(const HangUpEndsTheGame&) = delete;
    ~HangUpEndsTheGame() { sigaction(SIGHUP, &former, nullptr); }

    static bool HungUp() { return hungUp != 0; }

private:
    struct sigaction former {};
};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
std::string DesktopDrivers() {
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY") || IsSet(SDL_HINT_VIDEODRIVER)) return "x11";
    throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// The design's size, or a multiple of it on a dense desktop, or less on a small one.
Vec2i StartingSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize;
    const float scale = static_cast<float>(desktop.h) * kMostOfDesktop / kDesignSize.y;
    return Vec2{kDesignSize} * (scale < 1 ? scale : std::floor(scale));
}

}  // namespace

class Window::Surface final : public sdl::SdlScreen {
public:
    explicit Surface(const std::string& title)
        : SdlScreen(DesktopDrivers(), title.c_str(), kDesignSize,
                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        const Vec2i size = StartingSize();
        SDL_SetWindowSize(NativeWindow(), size.x, size.y);
        SDL_SetWindowPosition(NativeWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_SetWindowMinimumSize(NativeWindow(), kLeastSize.x, kLeastSize.y);
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StopTextInput();
    }

    using SdlScreen::NativeWindow;
    using SdlScreen::OutputSize;

    bool WantsFrame() const override { return true; }
    void DrawToDisplay() override { SDL_SetRenderTarget(Device(), nullptr); }
    void ShowFrame() override { SDL_RenderPresent(Device()); }
    void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

    int DisplayWidth() const override {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(NativeWindow()), &mode) != 0) {
            return Display::kCommonWidth;
        }
        return mode.w * OutputSize().x / SizeInPoints().x;
    }

    /// False when the app is to end.
    bool DeliverEvents(Runtime& runtime) const {
        if (HangUpEndsTheGame::HungUp()) return false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) Notify(runtime, event.window.event);
            if (auto input = sdl::Translate(event, SizeInPoints(), OutputSize())) {
                runtime.Post(std::move(*input));
            }
        }
        runtime.Resize(OutputSize());
        return true;
    }

private:
    HangUpEndsTheGame hangUp;

    /// On a dense screen a point is several pixels.
    Vec2i SizeInPoints() const {
        Vec2i size;
        SDL_GetWindowSize(NativeWindow(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    static void Notify(Runtime& runtime, Uint8 windowEvent) {
        switch (windowEvent) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return runtime.SetPaused(false);
            default: return;
        }
    }
};

Window::Window(const std::string& title) : surface(std::make_unique<Surface>(title)) {}

Window::~Window() = default;

Screen& Window::GetScreen() {
    return *surface;
}

Vec2i Window::PixelSize() const {
    return surface->OutputSize();
}

void Window::SetIcon(const Sprite& sprite) {
    const sdl::SurfaceHandle page = sdl::LoadSurface(sprite.page->File());
    const Vec2 pageSize = sprite.page->Size();
    const Vec2i corner = glm::round(sprite.Uv({0, 1}) * pageSize);
    const Vec2i size = glm::round(glm::abs(sprite.uv.Size()) * pageSize);
    Pixel* first = static_cast<Pixel*>(page->pixels) + corner.y * page->w + corner.x;
    const sdl::SurfaceHandle icon{
        SDL_CreateRGBSurfaceWithFormatFrom(first, size.x, size.y, 32, page->pitch, SDL_PIXELFORMAT_RGBA32)};
    SDL_SetWindowIcon(surface->NativeWindow(), icon.get());
}

void Window::Run(Runtime& runtime) {
    using SteadyClock = std::chrono::steady_clock;
    bool shown = false;
    for (auto due = SteadyClock::now(); surface->DeliverEvents(runtime) && !runtime.WantsToQuit();) {
        runtime.Step();
        // Only now, so that a game that cannot start shows no empty window before it says why.
        if (!std::exchange(shown, true) && !runtime.WantsToQuit()) SDL_ShowWindow(surface->NativeWindow());
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + SteadyClock::duration{std::chrono::seconds{1}} / Display::TargetFrameRate(),
                       SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine

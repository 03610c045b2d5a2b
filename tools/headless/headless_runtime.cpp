/*
 * Runs the engine by hand: each frame first moves the manual clock and then steps the game, so
 * time passes only here. Every input is posted and then followed by a frame, in which the game can
 * see it. The clock, save folder, screen and frame count outlive a single game, while the runtime
 * is replaced on a relaunch. Faults belong to the running game and are therefore collected before
 * it goes.
 */
#include "headless/headless_runtime.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kProcessors = 8;

// Rounds to the nearest frame, as a quotient that falls just short of a whole number would lose
// one in a plain cast. 0.1 s gives 6 frames, and 0.005 s gives none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessRuntime::kFrameSeconds));
}

fs::path ScratchRoot(bool onDisk) {
    const fs::path wanted = onDisk ? "/var/tmp" : "/dev/shm";
    return fs::is_directory(wanted) ? wanted : fs::temp_directory_path();
}

}  // namespace

TempFolder::TempFolder(bool onDisk) : path(ScratchRoot(onDisk) / "vardelle-XXXXXX") {
    // `mkdtemp` writes the chosen letters over the X's in place, so `path` names the real folder
    // from here on.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options, Catalog catalog)
    : options(options), catalog(std::move(catalog)) {
    Launch();
}

void HeadlessRuntime::Launch() {
    runtime.emplace(Platform{.clock = &clock,
                             .mixer = options.mixer,
                             .assetDir = DefaultAssetDir(),
                             .saveDir = SaveDir(),
                             .screenSize = options.screenSize,
                             .processorCount = kProcessors,
                             .seed = options.seed,
                             .developerRun = options.developerRun},
                    catalog);
    if (options.drawsEveryFrame) AttachScreen();
}

Offscreen& HeadlessRuntime::AttachScreen() {
    if (!offscreen) offscreen.emplace(options.drawsEveryFrame);
    // Each launch starts with a new `Platform`, so the pointer is set on every call, though the
    // screen itself is made just once.
    PerGame<Platform>().screen = &offscreen->GetScreen();
    return *offscreen;
}

void HeadlessRuntime::Relaunch(const std::function<void()>& meanwhile) {
    // Must come before the reset, since it reads the faults of the game that is still running. It
    // also returns those kept from before, so they add up over several relaunches.
    earlierFaults = TakeFaults();
    runtime.reset();
    if (meanwhile) meanwhile();
    Launch();
}

void HeadlessRuntime::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(kFrameSeconds);
        runtime->Step();
        ++framesRun;
    }
}

void HeadlessRuntime::Run(double seconds) {
    Step(FramesIn(seconds));
}

bool HeadlessRuntime::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. With 10 s that is
    // at most 600 frames, and with 0 s a single test and no frame.
    for (int frame = FramesIn(seconds); !condition(); --frame) {
        if (frame <= 0) return false;
        Step();
    }
    return true;
}

void HeadlessRuntime::Press(Vec2 position) {
    pointer = position;
    runtime->Post({InputEvent::Type::PointerDown, pointer});
    Step();
}

void HeadlessRuntime::MoveTo(Vec2 position) {
    pointer = position;
    runtime->Post({InputEvent::Type::PointerMove, pointer});
    Step();
}

void HeadlessRuntime::Release() {
    runtime->Post({InputEvent::Type::PointerUp, pointer});
    Step();
}

void HeadlessRuntime::Tap(Vec2 position) {
    Press(position);
    Release();
}

void HeadlessRuntime::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands exactly on `to`: 4 frames go to 1/4, 2/4, 3/4 and 4/4 of the way.
        // Press and release add one frame each.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void HeadlessRuntime::PressKey(Key key) {
    runtime->Post({.type = InputEvent::Type::KeyDown, .key = key});
    Step();
}

void HeadlessRuntime::Type(std::string_view text) {
    runtime->Post({.type = InputEvent::Type::Text, .text = std::string{text}});
    Step();
}

std::vector<std::string> HeadlessRuntime::TakeFaults() {
    // Both stores are emptied as they are read, so a fault is handed out once, the older game's
    // first.
    std::vector<std::string> faults = std::exchange(earlierFaults, {});
    for (std::string& message : std::exchange(PerGame<Faults>(), {}).messages) {
        faults.push_back(std::move(message));
    }
    return faults;
}

}  // namespace engine

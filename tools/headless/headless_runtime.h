#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/runtime.h"
#include "engine/sdl/offscreen.h"

namespace engine {

/// Clocks that move only when they are told to.
class ManualClock final : public Clock {
public:
    double RealSeconds() const override { return real; }
    LocalTime Now() const override { return wallAtStart + std::chrono::seconds{static_cast<long>(real)}; }

    void Advance(double seconds) { real += seconds; }
    /// Moves the wall clock alone, either way.
    void Shift(std::chrono::seconds offset) { wallAtStart += offset; }

private:
    double real = 0;
    LocalTime wallAtStart =
        std::chrono::local_days{std::chrono::year{2025} / 3 / 10} + std::chrono::hours{12};
};

/// A fresh folder that is removed with all its content when this goes.
class TempFolder {
public:
    /// Unless `onDisk`, it is in memory where the system offers that, which makes syncing free.
    explicit TempFolder(bool onDisk = false);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

struct HeadlessOptions {
    std::uint64_t seed = 1;
    Vec2i screenSize = kDesignSize;
    bool developerRun = false;
    Mixer* mixer = nullptr;
    /// Draws every frame with a real renderer. A picture can be taken without it.
    bool drawsEveryFrame = false;
    bool savesToDisk = false;
    /// A folder of the caller's to save in, in place of a temporary one.
    std::string saveDir;
};

/// The real engine with no window, a temporary save folder and frames of exactly 1/60 s. It is driven as
/// a player would drive it: through the pointer and the keys.
class HeadlessRuntime {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit HeadlessRuntime(HeadlessOptions options = {}, Catalog catalog = {});
    virtual ~HeadlessRuntime() = default;

    Runtime& Engine() { return *runtime; }
    ManualClock& Clocks() { return clock; }
    const std::string& SaveDir() const {
        return options.saveDir.empty() ? saveFolder.Path() : options.saveDir;
    }

    /// Quits, calls `meanwhile`, and starts a new game with no scene on the same save folder and clocks.
    void Relaunch(const std::function<void()>& meanwhile = {});

    /// The frames that have run, across relaunches.
    std::int64_t FramesRun() const { return framesRun; }

    void Step(int frames = 1);
    void Run(double seconds);
    /// Steps until `condition` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each of these runs the frames that the game needs to see it. Positions are screen pixels.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 4);
    void PressKey(Key key);
    void Type(std::string_view text);

    /// Draws the game as it stands, at its screen size, without running a frame.
    Bitmap CaptureFrame() { return AttachScreen().Capture(); }
    void SaveFrame(const std::string& pngFile) { AttachScreen().Save(pngFile); }

    /// The faults since the last call, across relaunches.
    std::vector<std::string> TakeFaults();

private:
    void Launch();
    /// The renderer is slow to start, so the game has none until it is needed.
    Offscreen& AttachScreen();

    HeadlessOptions options;
    Catalog catalog;
    ManualClock clock;
    TempFolder saveFolder{options.savesToDisk};
    std::vector<std::string> earlierFaults;
    std::int64_t framesRun = 0;
    Vec2 pointer;
    std::optional<Offscreen> offscreen;
    std::optional<Runtime> runtime;
};

}  // namespace engine

/*
 * Runs a game from its setup through its frames to its teardown. A frame takes in assets, host
 * messages and input, runs game code, lays out and draws, and only then frees what was destroyed
 * and saves. The state shared by these stages is kept per game and reached through `PerGame`, so
 * the platform must be stored before other parts ask for it. Quitting and halting only leave a
 * request, which the runtime's owner reads between frames.
 */
#include "engine/runtime.h"

#include "engine/anim/tweens/tween_runner.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprites/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/storage/unsaved_work.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {
namespace {

struct QuitRequest {
    bool made = false;
    std::optional<std::string> haltedFor;
};

template <class Notice>
void NotifyAll(std::string_view name, Notice notice) {
    // A notice may destroy components further down the list, so each handle is checked when its
    // turn comes.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component) Guarded(name, [&] { notice(*component); });
    }
    Prefs().Save();
}

void LayOutInterface() {
    Canvas::FitAll();
    LayoutGroup::ArrangePending();
}

}  // namespace

// The clock is read from the parameter because the platform is stored, and moved from, only in the
// body.
Runtime::Runtime(Platform platform, Catalog catalog) : lastRealTime(platform.clock->RealSeconds()) {
    Log::SetEnabled(platform.developerRun);
    SeedRandom(platform.seed);
    PerGame<Platform>() = std::move(platform);
    CurrentCatalog() = std::move(catalog);
    PerGame<SpriteLibrary>().ServeTo(PerGame<AssetStore>());
}

Runtime::~Runtime() {
    End();
    PerGame<AssetStore>().Abandon();

    // Components and routines are freed while everything that their destructors may touch still stands.
    World& world = PerGame<World>();
    world.Clear();
    PerGame<TweenRunner>().Clear();
    PerGame<Scheduler>().Sweep();
    world.Sweep();
}

// The exchange comes first, so a second call, such as the destructor's, does nothing.
void Runtime::End() {
    // A halted game never began, so it has nothing to say goodbye to or to write.
    if (std::exchange(ended, true) || Halted()) return;
    NotifyAll("quit notice", [](Component& component) { component.OnAppQuit(); });
    Unsaved().RetryAll();
}

void Runtime::Step() {
    const double realTime = Time::Real();
    // Updated even while paused, so that paused time never piles up into one long step.
    const double elapsed = realTime - std::exchange(lastRealTime, realTime);
    if (paused) return;

    World& world = PerGame<World>();
    Scheduler& scheduler = PerGame<Scheduler>();
    PerGame<GameClock>().Advance(elapsed);

    PerGame<AssetStore>().Deliver();
    DeliverHostMessages();
    PerGame<InputState>().BeginFrame();
    Canvas::FitAll();
    PerGame<PointerRouter>().Route();

    world.RunStarts();
    RunFixedSteps();
    world.Run(FrameStep::Update);

    scheduler.RunTimers();
    scheduler.RunRoutines();
    PerGame<TweenRunner>().Run();
    // What this frame has made so far starts now, so that nothing is drawn before it is set up.
    world.RunStarts();
    world.Run(FrameStep::Animate);
    // Laid out before the late updates, which can then read final positions, and again after them
    // for whatever they changed.
    LayOutInterface();
    world.Run(FrameStep::LateUpdate);
    LayOutInterface();

    PerGame<ScenePainter>().DrawFrame();
    world.Run(FrameStep::AfterRender);
    scheduler.RunEndOfFrame();

    // Destruction waits until drawing and the end-of-frame routines are over. The sweeps come
    // after the scene load, so they also follow whatever it discards.
    world.KillDoomed();
    PerGame<SceneLoader>().LoadIfDue();
    scheduler.Sweep();
    world.Sweep();
    Prefs().Save();
    Unsaved().RetryDue();
}

// A frame may run no fixed step or several, and the remainder carries over. With a step of 0.02, a
// clock at 0.05 runs the steps for 0.02 and 0.04, and the next waits for 0.06.
void Runtime::RunFixedSteps() {
    const GameClock& clock = PerGame<GameClock>();
    while (clock.Reached(fixedTime + Time::kFixedStep)) {
        fixedTime += Time::kFixedStep;
        PerGame<World>().Run(FrameStep::FixedUpdate);
    }
}

void Runtime::Post(InputEvent event) {
    PerGame<InputState>().Post(std::move(event));
}

void Runtime::PostHostMessage(std::string objectName, std::string method, std::string text) {
    const std::scoped_lock lock{hostMessagesLock};
    hostMessages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Runtime::DeliverHostMessages() {
    std::vector<HostMessage> messages;
    {
        const std::scoped_lock lock{hostMessagesLock};
        // Taking the whole queue keeps the lock short. A handler can post a message without
        // deadlock, and it is delivered in the next frame.
        messages.swap(hostMessages);
    }
    for (const HostMessage& message : messages) {
        const Ref<SceneObject> receiver = FindObject(message.objectName);
        if (!receiver) Log::Warning("Nobody is there for the host's message {}", message.method);
        // A handler may destroy the receiver or change its list of components, so both are looked
        // at again before each call.
        for (std::size_t index = 0; receiver && index < receiver->Components().size(); ++index) {
            Guarded("host message " + message.method,
                    [&] { receiver->Components()[index]->OnHostMessage(message.method, message.text); });
        }
    }
}

void Runtime::Resize(Vec2i pixels) {
    // At least one pixel each way, so that a window of no size causes no division by zero.
    PerGame<Platform>().screenSize = glm::max(pixels, 1);
}

void Runtime::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    NotifyAll("focus notice", [value](Component& component) { component.OnAppFocus(value); });
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    // Drops the time since the last step, even if `Step` was not called during the pause.
    lastRealTime = Time::Real();
    NotifyAll("pause notice", [value](Component& component) { component.OnAppPause(value); });
}

bool Runtime::WantsToQuit() const {
    return PerGame<QuitRequest>().made;
}

void Quit() {
    PerGame<QuitRequest>().made = true;
}

// Also counts as a request to quit. Later reasons are ignored, and `End` then skips the quit
// notice and the last writes.
void Halt(std::string reason) {
    QuitRequest& request = PerGame<QuitRequest>();
    request.made = true;
    if (!request.haltedFor) request.haltedFor = std::move(reason);
}

bool Halted() {
    return PerGame<QuitRequest>().haltedFor.has_value();
}

std::optional<std::string> HaltReason() {
    return PerGame<QuitRequest>().haltedFor;
}

}  // namespace engine

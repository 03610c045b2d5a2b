#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/timer.h"

namespace engine {

class SceneObject;

/// A piece of behaviour on a scene object, which owns it. Make one with `SceneObject::Add` and hold it
/// by `Ref`. The engine calls the steps below; an exception that leaves one is a fault and the frame goes
/// on. A step that a class does not override costs nothing.
class Component : public Tracked {
public:
    /// Once, when the object is first active: inside `Instantiate`, once the whole template stands.
    virtual void OnCreate() {}
    /// Each time the component becomes both enabled and on an active object, and each time that ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, later than creation and before the first update, so the creator can still set fields.
    virtual void OnStart() {}
    /// Every `Time::kFixedStep` of game time.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After timers, routines and tweens: where clips, skeletons and particles advance.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    /// After drawing, also when there is no screen.
    virtual void AfterRender() {}
    /// Before its handles die, if `OnCreate` ran. Everything destroyed along with it can still be read.
    virtual void OnDestroy() {}

    /// The object has another parent or another place among its siblings. Inactive objects get this too.
    virtual void OnParentChanged() {}
    /// The app's notices, sent to the components of active objects.
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// A message that the host app addressed to this object by name.
    virtual void OnHostMessage(std::string_view /*method*/, std::string_view /*text*/) {}

    /// The object that carries this component. It is set once the constructor has returned.
    SceneObject& Object() const { return *object; }

    /// A disabled component gets no start and no frame steps; its routines and calls go on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, created and on an active object.
    bool IsRunning() const { return running; }

    /// Runs `routine` at once up to its first wait. It is stopped when the object is deactivated, and
    /// does not run at all on an inactive one.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    /// Does nothing when the routine has already ended.
    static void StopRoutine(Ref<RunningRoutine> routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of game time, unless this component is gone by then.
    Ref<Timer> After(float seconds, std::function<void()> action) const;

    /// `CallAfter(1.5f, &Board::StartGame)`. Such calls go on while the object is inactive.
    template <std::derived_from<Component> Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        CallRepeating(seconds, 0, method);
    }

    template <std::derived_from<Component> Self>
    void CallRepeating(float firstDelay, float interval, void (Self::*method)()) {
        Self* self = static_cast<Self*>(this);
        AddCall(std::bit_cast<MethodKey>(method), firstDelay, interval,
                [self, method] { (self->*method)(); });
    }

    /// Cancels every pending call of `method`.
    template <std::derived_from<Component> Self>
    void CancelCalls(void (Self::*method)()) {
        CancelCalls(std::bit_cast<MethodKey>(method));
    }

private:
    friend class SceneObject;
    friend class World;

    using MethodKey = std::array<std::uintptr_t, 2>;
    struct PendingCall {
        MethodKey method;
        Ref<Timer> timer;
    };

    void AddCall(MethodKey method, float delay, float interval, std::function<void()> call);
    void CancelCalls(MethodKey method);

    /// Sends whichever of the creation, enabled and disabled steps the present state calls for.
    void Refresh();
    void Send(const char* stepName, void (Component::*step)());

    SceneObject* object = nullptr;
    std::vector<Ref<RunningRoutine>> routines;
    std::vector<PendingCall> calls;
    std::uint8_t frameSteps = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

/// The steps that come round each frame.
enum class FrameStep { FixedUpdate, Update, Animate, LateUpdate, AfterRender, Count };

// clang-format off
/// One bit for each `FrameStep` that `T` overrides, whatever the override's access.
template <class T>
constexpr std::uint8_t FrameStepsOf() {
    using Inherited = void (Component::*)();
    const bool inherited[] = {
        requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
        requires { { &T::Update } -> std::same_as<Inherited>; },
        requires { { &T::Animate } -> std::same_as<Inherited>; },
        requires { { &T::LateUpdate } -> std::same_as<Inherited>; },
        requires { { &T::AfterRender } -> std::same_as<Inherited>; },
    };
    std::uint8_t steps = 0;
    for (int step = 0; step < static_cast<int>(FrameStep::Count); ++step) {
        if (!inherited[step]) steps |= 1 << step;
    }
    return steps;
}
// clang-format on

}  // namespace engine

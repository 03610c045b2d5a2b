/*
 * Turns changes of a component's state into its lifecycle steps, and keeps the routines and
 * delayed calls that it started. `Refresh` compares what the flags ask for with what was last
 * announced and sends only the difference, so calling it again without a change does nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    // Before the component is attached, only the flag changes.
    enabled = value;
    if (object) Refresh();
}

void Component::Refresh() {
    // Creation does not depend on `enabled`: a disabled component on an active object is still
    // created.
    if (!created && !dying && object->IsActive()) {
        created = true;
        Send("OnCreate", &Component::OnCreate);
    }

    // Read again here, since `OnCreate` may have deactivated or destroyed the object.
    const bool onActiveObject = !dying && object->IsActive();
    if (!onActiveObject) StopAllRoutines();
    if (running == (enabled && onActiveObject)) return;

    // Flipped before the step is sent, so that a step which changes the state again finds the new
    // value and is not repeated.
    running = !running;
    if (running) {
        if (!started) PerGame<World>().QueueStart(*this);
        Send("OnEnable", &Component::OnEnable);
    } else {
        Send("OnDisable", &Component::OnDisable);
    }
}

void Component::Send(const char* stepName, void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        ReportException(fmt::format("{}::{} on \"{}\"", TypeName(typeid(*this)), stepName, object->Name()));
    }
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (dying || !object->IsActive()) {
        Log::Warning("A routine was not started because \"{}\" is inactive", object->Name());
        return nullptr;
    }
    // Listed before it runs: it may deactivate this object ahead of its first wait.
    std::erase(routines, nullptr);
    const Ref<RunningRoutine> added =
        routines.emplace_back(PerGame<Scheduler>().Add(this, std::move(routine)));
    Scheduler::Begin(*added);
    return added;
}

void Component::StopRoutine(Ref<RunningRoutine> routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    for (const Ref<RunningRoutine>& routine : routines) StopRoutine(routine);
    routines.clear();
}

Ref<Timer> Component::After(float seconds, std::function<void()> action) const {
    return StartTimer(this, seconds, std::move(action));
}

void Component::AddCall(MethodKey method, float delay, float interval, std::function<void()> call) {
    // Forgets calls whose timers are gone, so the list does not grow with each new call.
    std::erase_if(calls, [](const PendingCall& pending) { return !pending.timer; });
    const Ref<Timer> timer = After(delay, std::move(call));
    // An interval of 0 is what `CallAfter` passes for a single call.
    timer->interval = interval;
    calls.push_back({method, timer});
}

void Component::CancelCalls(MethodKey method) {
    for (const PendingCall& pending : calls) {
        if (pending.method == method && pending.timer) pending.timer->Cancel();
    }
}

}  // namespace engine

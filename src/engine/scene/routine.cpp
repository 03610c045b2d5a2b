/*
 * Drives coroutines that wait for frames, times or one another. Each running routine keeps a
 * stack: awaiting an inner routine pushes it, and its end lets the outer one go on. A wait only
 * records when to wake and sets `waiting`, which ends the loop in `Resume`.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    const Tracked* subject = hasSelf ? self.Get() : runner->owner.Get();
    ReportException(subject ? "routine of " + TypeName(typeid(*subject)) : "routine");
    runner->Stop();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(WaitSeconds{0});
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    runner->waiting = true;
    runner->atEndOfFrame = false;
    // At least the next frame, even for a wait of zero seconds, so a loop of such waits cannot
    // hang a frame.
    runner->wakeFrame = Time::Frame() + 1;
    runner->wakeTime = Time::Now() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    // A routine that is already at this frame's end waits for the next one's.
    const bool again = runner->atEndOfFrame;
    runner->waiting = true;
    runner->atEndOfFrame = true;
    // Awaited in frame 10's ordinary part, it wakes in frame 10; awaited again at that frame's
    // end, in frame 11.
    runner->wakeFrame = Time::Frame() + (again ? 1 : 0);
    runner->wakeTime = 0;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& inner) {
    // Leaves `waiting` unset, so `Resume` enters the inner routine at once.
    runner->Push(std::move(inner));
    return {};
}

RunningRoutine::RunningRoutine(Ref<const Tracked> owner, Routine routine) : owner(owner) {
    Push(std::move(routine));
}

void RunningRoutine::Push(Routine routine) {
    if (!routine.handle) throw std::logic_error("a routine can be run only once");
    routine.handle.promise().runner = this;
    stack.push_back(std::move(routine));
}

// One lost subject anywhere in the stack stops the whole of it.
bool RunningRoutine::OwnersLive() const {
    return owner && std::ranges::all_of(stack, [](const Routine& routine) {
               const auto& promise = routine.handle.promise();
               return !promise.hasSelf || promise.self;
           });
}

void RunningRoutine::Resume() {
    waiting = false;
    while (IsAlive() && !waiting) {
        if (stack.empty() || !OwnersLive()) return Stop();
        // The handle is copied because a push during `resume` may move the stack's elements.
        const Routine::Handle top = stack.back().handle;
        top.resume();
        if (top.done()) stack.pop_back();
    }
}

}  // namespace engine

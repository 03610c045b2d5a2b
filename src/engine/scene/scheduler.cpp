/*
 * Runs timers and routines from two lists in the order they were added. Both passes leave ended
 * entries in place, and only Sweep frees them, so a callback may cancel its own timer or start new
 * ones during a pass. A timer or routine ends when it is retired or when its owner is gone.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"

namespace engine {

Timer::Timer(Ref<const Tracked> owner, float seconds, std::function<void()> action)
    : owner(owner),
      action(std::move(action)),
      startFrame(Time::Frame()),
      startTime(Time::Now()),
      dueTime(startTime + seconds) {}

Ref<Timer> StartTimer(Ref<const Tracked> owner, float seconds, std::function<void()> action) {
    return PerGame<Scheduler>().Add(std::make_unique<Timer>(owner, seconds, std::move(action)));
}

Ref<Timer> Scheduler::Add(std::unique_ptr<Timer> timer) {
    return timers.emplace_back(std::move(timer)).get();
}

Ref<RunningRoutine> Scheduler::Add(Ref<const Tracked> owner, Routine routine) {
    return routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
}

void Scheduler::RunTimers() {
    const GameClock& clock = PerGame<GameClock>();
    // The count is fixed beforehand, so timers added by a callback wait for the next pass. The
    // list may reallocate meanwhile, but each Timer has its own allocation and the reference below
    // stays valid.
    for (std::size_t index = 0, count = timers.size(); index < count; ++index) {
        Timer& timer = *timers[index];
        const auto live = [&timer] { return timer.IsAlive() && timer.owner; };
        if (!live() || timer.startFrame == clock.frame) continue;

        if (timer.onUpdate) {
            Guarded("timer", [&] { timer.onUpdate(static_cast<float>(clock.now - timer.startTime)); });
        }
        // Asked again because onUpdate may have cancelled the timer or destroyed its owner.
        if (!live() || !clock.Reached(timer.dueTime)) continue;

        if (timer.interval > 0) {
            // Counts from the due time, not from now, so lateness does not add up. Due at 2.0 with
            // an interval of 0.5 and run at 2.1, it is next due at 2.5.
            timer.dueTime += timer.interval;
        } else {
            // Retired before the action runs, so handles to it already test false inside the
            // action.
            timer.Cancel();
        }
        Guarded("timer", timer.action);
    }
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    const GameClock& clock = PerGame<GameClock>();
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        RunningRoutine& routine = *routines[index];
        const bool due = clock.frame >= routine.wakeFrame && clock.Reached(routine.wakeTime);
        if (due && routine.atEndOfFrame == atEndOfFrame) routine.Resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(timers, [](const auto& timer) { return !timer->IsAlive() || !timer->owner; });

    // A routine's locals may start other routines as they are destroyed, so the list is settled first.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        // Moving the pointer out leaves a null in the list, which the erase below removes.
        if (!routine->IsAlive() || !routine->OwnersLive()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

}  // namespace engine

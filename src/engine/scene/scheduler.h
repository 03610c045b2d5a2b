#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/timer.h"

namespace engine {

/// Owns a game's timers and routines and runs those that are due, oldest first.
class Scheduler {
public:
    Ref<Timer> Add(std::unique_ptr<Timer> timer);
    Ref<RunningRoutine> Add(Ref<const Tracked> owner, Routine routine);

    /// Runs a routine that was just added up to its first wait.
    static void Begin(RunningRoutine& routine) { routine.Resume(); }

    void RunTimers();
    void RunRoutines() { ResumeDue(false); }
    void RunEndOfFrame() { ResumeDue(true); }

    /// Frees what has ended. Call it only while no timer or routine is on the call stack.
    void Sweep();

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace engine

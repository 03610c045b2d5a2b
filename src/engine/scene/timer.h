#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"

namespace engine {

/// A call that is due after some game time, and never in the frame that asked for it. It goes on while
/// its owner is inactive and ends silently with it. A `Ref` to it tests false once it is over.
class Timer final : public Tracked {
public:
    Timer(Ref<const Tracked> owner, float seconds, std::function<void()> action);

    void Cancel() { Retire(); }

    /// When positive, the call repeats at this interval, at most once a frame.
    float interval = 0;
    /// Called each frame until the timer is due, with the seconds since it began.
    std::function<void(float)> onUpdate;

private:
    friend class Scheduler;

    Ref<const Tracked> owner;
    std::function<void()> action;
    std::int64_t startFrame;
    double startTime;
    double dueTime;
};

/// Starts a timer. Components have `After` for this.
Ref<Timer> StartTimer(Ref<const Tracked> owner, float seconds, std::function<void()> action);

}  // namespace engine

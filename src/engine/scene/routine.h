#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

/// `co_await NextFrame{}` resumes in the next frame, after the updates.
struct NextFrame {};

/// `co_await WaitSeconds{0.5f}` resumes after that much game time, and never in the same frame.
struct WaitSeconds {
    float seconds;
};

/// `co_await EndOfFrame{}` resumes once the frame has been drawn.
struct EndOfFrame {};

/// An action that spans frames, written as a coroutine. It does nothing until it is handed to
/// `Component::StartRoutine` or awaited by another routine. An exception ends it, and the routines that
/// await it, with a fault. A routine that is a member of a scene component also ends with that component,
/// whoever started it, so its `this` never dangles.
///
/// g++ 12 miscompiles some `co_await` expressions without a warning. So:
///  - await only a wait with plain arguments or a named local: `auto blast = Blast(cell); co_await blast;`
///  - never use `co_await` inside `if (...)` or `?:`;
///  - take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;

        /// The compiler passes the coroutine's own arguments, a member's object first. For that one g++ 12
        /// deduces a reference type, and binds it to no other form of parameter.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Tracked, std::remove_reference_t<First>>) {
                self = &first;
                hasSelf = true;
            }
        }

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(EndOfFrame);
        /// Runs `inner` at once and goes on when it has ended.
        std::suspend_always await_transform(Routine& inner);

    private:
        friend class RunningRoutine;

        RunningRoutine* runner = nullptr;
        Ref<const Tracked> self;
        bool hasSelf = false;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A started routine with those it awaits. A `Ref` to it tests false once it has ended or was stopped.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Ref<const Tracked> owner, Routine routine);

    /// Ends the routine. One that stops itself still runs up to its next wait.
    void Stop() { Retire(); }

private:
    friend class Routine::promise_type;
    friend class Scheduler;

    void Push(Routine routine);
    void Resume();
    bool OwnersLive() const;

    Ref<const Tracked> owner;
    std::vector<Routine> stack;
    bool waiting = false;
    bool atEndOfFrame = false;
    std::int64_t wakeFrame = 0;
    double wakeTime = 0;
};

}  // namespace engine

/*
 * Runs the numbered pieces of one job on the calling thread and on helper threads that stay for
 * later jobs. Share publishes the job under the lock, wakes the helpers by raising the round,
 * takes pieces itself as member 0 and returns only when each helper has reported back. The members
 * draw indexes from one shared counter, so a slow piece holds up only the member that has it.
 */
#include "engine/core/crew.h"

#include <utility>

namespace engine {

Crew::~Crew() {
    {
        const std::scoped_lock guard{lock};
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void Crew::Share(std::size_t pieces, const std::function<void(std::size_t, int)>& work) {
    if (pieces == 0) return;
    {
        const std::scoped_lock guard{lock};
        // A plain pointer to the caller's function is enough, because Share does not return before
        // each helper is done with it.
        job = &work;
        count = pieces;
        next = 0;
        failure = nullptr;
        busy = std::ssize(threads);
        ++round;
        // Made here, a thread starts in this round, so it needs no other notice.
        while (pieces > 1 && std::ssize(threads) < helpers) {
            threads.emplace_back(&Crew::Help, this, static_cast<int>(threads.size()) + 1);
            ++busy;
        }
    }
    wake.notify_all();
    Work(0);

    std::unique_lock guard{lock};
    finished.wait(guard, [this] { return busy == 0; });
    job = nullptr;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void Crew::Help(int member) {
    std::uint64_t done;
    {
        const std::scoped_lock guard{lock};
        // The round that made it.
        done = round - 1;
    }
    while (true) {
        {
            std::unique_lock guard{lock};
            wake.wait(guard, [&] { return stopping || round != done; });
            if (stopping) return;
            done = round;
        }
        Work(member);
        const std::scoped_lock guard{lock};
        if (--busy == 0) finished.notify_all();
    }
}

void Crew::Work(int member) {
    for (std::size_t index; (index = next.fetch_add(1)) < count;) {
        try {
            (*job)(index, member);
        } catch (...) {
            const std::scoped_lock guard{lock};
            // Only the first exception is kept, for Share to throw again; the remaining pieces
            // still run.
            if (!failure) failure = std::current_exception();
        }
    }
}

}  // namespace engine

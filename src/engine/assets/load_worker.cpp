#include "engine/assets/load_worker.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Low enough to give way to the game's own threads at once, and high enough that other programs that keep
/// every core busy still leave it a share.
constexpr int kNiceness = 10;

void LowerThisThread() {
#ifdef __linux__
    // There this lowers the calling thread alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
#endif
}

}  // namespace

LoadWorker::~LoadWorker() {
    {
        const std::scoped_lock guard{lock};
        queue.clear();
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

std::future<void> LoadWorker::Queue(std::function<void()> work) {
    std::packaged_task<void()> task{std::move(work)};
    std::future<void> done = task.get_future();
    {
        const std::scoped_lock guard{lock};
        queue.push_back(std::move(task));
        if (!thread.joinable()) thread = std::thread{&LoadWorker::Run, this};
    }
    changed.notify_all();
    return done;
}

void LoadWorker::Cancel() {
    std::unique_lock guard{lock};
    queue.clear();
    changed.wait(guard, [this] { return !running; });
}

void LoadWorker::Run() {
    LowerThisThread();
    std::unique_lock guard{lock};
    while (true) {
        changed.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        std::packaged_task<void()> task = std::move(queue.front());
        queue.pop_front();
        running = true;
        guard.unlock();
        task();
        guard.lock();
        running = false;
        changed.notify_all();
    }
}

}  // namespace engine

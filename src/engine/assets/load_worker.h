#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

/// One thread, made on first use, that runs the slow parts of loads one after another and below the game's
/// own threads. Drawing on the processor takes a thread for each core and waits for the last of them, so
/// each load running beside it makes a frame late, and several at once make it very late.
class LoadWorker {
public:
    LoadWorker() = default;
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;
    /// Waits for the work that is running and drops the rest.
    ~LoadWorker();

    /// After all that was queued before. An exception that it throws comes out of the future.
    std::future<void> Queue(std::function<void()> work);
    /// Drops what has not started, and waits for what has.
    void Cancel();

private:
    void Run();

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::packaged_task<void()>> queue;
    bool running = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine

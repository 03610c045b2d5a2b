#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that help the one that calls through many small, independent pieces of work that a frame
/// needs at once. They are made on first use and sleep in between.
class Crew {
public:
    /// `helpers` threads beside the caller.
    explicit Crew(int helpers) : helpers(helpers) {}
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew();

    /// The caller is member 0 and each helper one of those after it, up to `helpers`.
    int Members() const { return helpers + 1; }

    /// Calls `work(index, member)` once for each index below `count`, on the caller and the helpers at once,
    /// and returns when every call has. A member makes one call at a time. The first exception that a call
    /// throws comes out here, after the rest have run. From one thread at a time.
    void Share(std::size_t count, const std::function<void(std::size_t, int)>& work);

private:
    void Help(int member);
    /// Takes indices until there are none left.
    void Work(int member);

    const int helpers;
    std::vector<std::thread> threads;

    std::mutex lock;
    std::condition_variable wake, finished;
    std::uint64_t round = 0;
    int busy = 0;
    bool stopping = false;

    const std::function<void(std::size_t, int)>* job = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

namespace Korvane::Vardelle::Playtest {

/// Calls `work(index)` for each index below `count` on `threads` threads (0: all cores), and hands the
/// results to `take(index, result)` on this thread, in the order of the indexes. An exception in `work`
/// comes out of this call.
template <class Work, class Take>
void RunInParallel(std::size_t count, unsigned threads, Work work, Take take) {
    using Result = std::invoke_result_t<Work, std::size_t>;
    std::vector<std::packaged_task<Result()>> tasks;
    std::vector<std::future<Result>> results;
    for (std::size_t index = 0; index < count; ++index) {
        results.push_back(tasks.emplace_back([&work, index] { return work(index); }).get_future());
    }

    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(threads > 0 ? threads
                                                  : std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread{[&](const std::stop_token& stop) {
            for (std::size_t index = next++; index < count && !stop.stop_requested(); index = next++) {
                tasks[index]();
            }
        }};
    }
    for (std::size_t index = 0; index < count; ++index) take(index, results[index].get());
}

}  // namespace Korvane::Vardelle::Playtest

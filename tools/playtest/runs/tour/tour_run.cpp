/*
 * Runs the stops of three lists in turn, each with a Visit of its own, prints to stderr what went
 * wrong and sums up in a last line. A tour that throws a std::exception ends its own stop only;
 * the next ones still run.
 */
#include "playtest/runs/tour/tour_run.h"

#include <filesystem>

#include <fmt/core.h>

#include "playtest/runs/tour/stops.h"

namespace Korvane::Vardelle::Playtest {
namespace {

/// Returns what went wrong there.
std::vector<std::string> CallAt(const Stop& stop, const TourRun& run) {
    Visit visit{fmt::format("{}/{}", run.dir, stop.name), run.size, stop.start};
    try {
        stop.tour(visit);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return visit.TakeFaults();
}

}  // namespace

int RunTour(const TourRun& run) {
    std::filesystem::create_directories(run.dir);
    int visited = 0;
    int failed = 0;
    for (const std::vector<Stop>& stops : {MapStops(), LevelStops(), BoardStops()}) {
        for (const Stop& stop : stops) {
            if (!stop.name.starts_with(run.prefix)) continue;
            const std::vector<std::string> problems = CallAt(stop, run);
            for (const std::string& problem : problems) fmt::print(stderr, "{}: {}\n", stop.name, problem);
            ++visited;
            // Counts stops, not problems: three faults at one stop print three lines and add one
            // here.
            if (!problems.empty()) ++failed;
        }
    }
    fmt::print("stops={} failed={}\n", visited, failed);
    return visited > 0 && failed == 0 ? 0 : 1;
}

}  // namespace Korvane::Vardelle::Playtest

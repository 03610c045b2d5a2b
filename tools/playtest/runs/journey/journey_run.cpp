/*
 * Plays one game from the map through the levels up to the last one asked for, and reports on it.
 * The traveller passes each level and hands its plays to a callback that counts and prints them; a
 * mishap ends the journey and is counted too. The totals decide the exit status.
 */
#include "playtest/runs/journey/journey_run.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "playtest/report.h"
#include "playtest/runs/journey/traveller.h"
#include "playtest/runs/mishap.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr int kLevelsPerReading = 20;

/// 0 on a system that does not tell.
double ResidentMegabytes() {
    long allPages = 0, residentPages = 0;
    // The second number is the resident size in pages: 25000 pages of 4096 bytes make 102.4MB. If
    // the file cannot be opened, both stay 0.
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

void PrintMilestone(int level) {
    const GameDataManager& player = GameDataManager::Instance();
    fmt::print("passed={} stars={} coins={} resident={:.1f}MB\n", level, player.GetCurrentStarCount(),
               player.CoinCount(), ResidentMegabytes());
}

void PrintDiary(const Diary& diary) {
    std::vector<std::string> entries;
    for (const auto& [what, times] : diary) entries.push_back(fmt::format("{}={}", what, times));
    fmt::print("{}\n", fmt::join(entries, " "));
}

}  // namespace

int RunJourney(const JourneyRun& run) {
    Totals totals;
    LevelPlay game{{.start = StartAt::Map, .engine = {.seed = run.seed}}};
    Traveller traveller{game, run.seed, [&totals](const PlayRequest& request, const PlayResult& result) {
                            // Just the outcome is added here. The game's frames are added once at
                            // the end, so adding those of the play as well would count them twice.
                            totals.Add(result.outcome);
                            fmt::print("{}\n", Describe(request, result));
                            std::fflush(stdout);
                        }};

    int level = 1;
    const auto mishap = CatchMishap(game, run.shotsDir.empty() ? "" : run.shotsDir + "/journey.png", [&] {
        for (; level <= run.lastLevel; ++level) {
            traveller.Pass(level);
            if (level % kLevelsPerReading == 0 || level == run.lastLevel) PrintMilestone(level);
        }
        traveller.Finish();
    });
    if (mishap) {
        totals.Add(mishap->outcome);
        // A mishap in Finish finds level one past the last, hence the limit.
        fmt::print(stderr, "journey at level {}: {}\n", std::min(level, run.lastLevel), mishap->problem);
    }

    totals.AddFrames(game.FramesRun());
    PrintDiary(traveller.GetDiary());
    fmt::print("{}\n", totals.Describe());
    return totals.Failed() ? 1 : 0;
}

}  // namespace Korvane::Vardelle::Playtest

/*
 * Runs one monkey for each seed, spread over threads, and folds what they met into a printed
 * report and an exit status. A job builds its own Monkey and hands back a MonkeyResult; the report
 * callback prints that result, then adds it to the coverage and the totals that all jobs share.
 * The closing summary is printed after the parallel run has returned.
 */
#include "playtest/runs/monkey/monkey_run.h"

#include <cstdio>
#include <set>

#include <fmt/format.h>

#include "headless/game/panels.h"
#include "playtest/parallel.h"
#include "playtest/report.h"
#include "playtest/runs/monkey/monkey.h"

namespace Korvane::Vardelle::Playtest {
namespace {

/// What all monkeys together have come upon.
class Coverage {
public:
    void Add(const MonkeyResult& result) {
        for (const auto& [name, times] : result.panelsSeen) panels[name] += times;
        for (const auto& [path, times] : result.presses) {
            if (times > 0) controls.insert(path);
        }
        frames += result.frames;
    }

    // Asks before it reads, since `at` throws for a panel that no monkey has met; such a panel
    // counts 0.
    int TimesSeen(std::string_view panel) const { return panels.contains(panel) ? panels.at(panel) : 0; }

    void Print() const {
        for (const KnownPanel& panel : KnownPanels())
            fmt::print("panel={} seen={}\n", panel.name, TimesSeen(panel.name));
        fmt::print("panels={}/{} controls={} frames={}\n", panels.size(), KnownPanels().size(),
                   controls.size(), frames);
    }

private:
    // The names are views, so their text must outlive the monkey that reported them, which is gone
    // once its job returns.
    std::map<std::string_view, int> panels;
    std::set<std::string> controls;
    std::int64_t frames = 0;
};

void Print(std::uint64_t seed, const MonkeyResult& result) {
    fmt::print("monkey seed={} save={} videos={} result={} panels={} frames={}\n", seed, SaveFor(seed).name,
               Monkey::HasVideos(seed) ? "yes" : "no", result.mishap ? NameOf(result.mishap->outcome) : "ok",
               result.panelsSeen.size(), result.frames);
    // Sends the line out before the trail goes to stderr, so that the two stay in order on a
    // shared terminal.
    std::fflush(stdout);
    if (result.mishap) {
        fmt::print(stderr, "monkey seed {}: {}\n  {}\n", seed, result.mishap->problem,
                   fmt::join(result.trail, "\n  "));
    }
}

}  // namespace

int RunMonkeys(const MonkeyRun& run) {
    const auto letLoose = [&run](std::size_t job) {
        const std::uint64_t seed = run.firstSeed + job;
        const std::string picture =
            run.shotsDir.empty() ? "" : fmt::format("{}/monkey{}.png", run.shotsDir, seed);
        return Monkey{seed}.Run(run.frames, picture);
    };

    Totals totals;
    Coverage coverage;
    const auto report = [&](std::size_t job, const MonkeyResult& result) {
        Print(run.firstSeed + job, result);
        coverage.Add(result);
        totals.AddFrames(result.frames);
        if (result.mishap) totals.Add(result.mishap->outcome);
    };

    // Pictures need the graphics driver, which one thread at a time may use.
    RunInParallel(run.seeds, run.shotsDir.empty() ? run.threads : 1, letLoose, report);
    // Counted by panel and not by run: a monkey that met PanelWin three times adds three wins.
    totals.Add(Outcome::Won, coverage.TimesSeen("PanelWin"));
    totals.Add(Outcome::Lost, coverage.TimesSeen("PanelFailed"));
    coverage.Print();
    fmt::print("{}\n", totals.Describe());
    return totals.Failed() ? 1 : 0;
}

}  // namespace Korvane::Vardelle::Playtest

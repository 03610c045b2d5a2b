// vardelle-level-maker: makes the level texts from the plan, and tunes them with the greedy player.

#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/storage/files.h"
#include "level_maker/tuning/plot.h"
#include "level_maker/tuning/tuner.h"
#include "playtest/parallel.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

// Differs from the 1 that `main` returns for an exception, so a script can tell a wrong command
// line from a failed run.
constexpr int kBadUsage = 2;
// These paths, like the one in `WriteLevel`, are relative, so they depend on the folder the tool
// is run in.
constexpr const char* kPlanFolder = "tools/level_maker/plan";
constexpr const char* kTablePath = "tools/level_maker/plan/tuning.csv";
constexpr const char* kPlotPath = "docs/win-rates.svg";

struct Options {
    /// None means all.
    std::vector<int> levels;
    int seeds = 40;
    // 0 leaves the number to the machine: one thread on each core.
    unsigned threads = 0;
};

void WriteLevel(const PlannedLevel& level, const Tuning& tuning) {
    // The number is padded to three digits, so level 7 goes to "level_001_007.txt".
    const std::string stem = fmt::format("data/Levels/Screens/level_001_{:03}", level.number);
    const LevelText text = MakeLevel(level, tuning);
    engine::ReplaceFile(stem + ".txt", text.text);
    if (text.hiddenText.empty()) {
        // Clears away the hidden text of an earlier tuning, which would otherwise stay beside a
        // level that no longer has one. `remove` does not mind if there is no such file.
        std::filesystem::remove(stem + ".hide.txt");
    } else {
        engine::ReplaceFile(stem + ".hide.txt", text.hiddenText);
    }
}

Tuning TuningOf(const TuningTable& table, int level) {
    // A level with no row in the table gets the default tuning, so it can be written or played
    // before it was ever tuned.
    return table.contains(level) ? table.at(level).tuning : Tuning{};
}

/// Calls `play(level, tuning)` for each chosen level and keeps each result at once, so a run may be cut
/// short.
template <class Play>
void PlayLevels(const Plan& plan, const Options& options, Play play) {
    // Read once, before any play starts. The plays only read this copy, so results that are saved
    // meanwhile do not change what later levels start from.
    const TuningTable before = ReadTuningTable(kTablePath);
    const auto work = [&](std::size_t index) {
        return play(plan.at(options.levels[index]), TuningOf(before, options.levels[index]));
    };
    const auto keep = [&](std::size_t index, const TunedLevel& result) {
        const PlannedLevel& level = plan.at(options.levels[index]);
        // The table is read afresh for each result, so that rows saved earlier in the run, and
        // those of levels not chosen, survive the rewrite. Two calls at once could lose a row, so
        // this relies on being called for one result at a time.
        TuningTable table = ReadTuningTable(kTablePath);
        table[level.number] = result;
        WriteTuningTable(kTablePath, table);
        WriteLevel(level, result.tuning);
        fmt::print("level={} grade={} limit={} won={}/{} wanted={:.2f}\n", level.number, result.tuning.grade,
                   result.tuning.limit, result.wins, result.plays, WantedWinRate(level));
        // Shows the line at once, even when the output goes to a pipe or file and would be held in
        // a buffer.
        std::fflush(stdout);
    };
    Playtest::RunInParallel(options.levels.size(), options.threads, work, keep);
}

// Parses the command line, checks the chosen levels against the plan, and then runs the one
// command. For "tune 3 12 --seeds 80" it tunes levels 3 and 12 with 80 plays each.
int Main(int argc, char** argv) {
    CLI::App app{"Makes Vardelle's levels from tools/level_maker/plan. Run it at the root of the project."};
    Options options;
    // Exactly one command must be given, so the last branch below can be reached by `tune` and
    // `measure` alone.
    app.require_subcommand(1);
    CLI::App* write = app.add_subcommand("write", "Write the texts of levels, as they were last tuned");
    CLI::App* tune = app.add_subcommand("tune", "Find the grade, limit and three-star score of levels");
    CLI::App* measure = app.add_subcommand("measure", "Count the wins on seeds that the tuning has not seen");
    const CLI::App* plot = app.add_subcommand("plot", fmt::format("Draw the win rates into {}", kPlotPath));
    for (CLI::App* command : {write, tune, measure}) {
        // The commands can share the fields of `options`, since only one of them is parsed in a
        // run.
        command->add_option("levels", options.levels, "The levels' numbers; all when none is named");
    }
    for (CLI::App* command : {tune, measure}) {
        command->add_option("--seeds", options.seeds, "Plays of each level")->check(CLI::PositiveNumber);
        command->add_option("--threads", options.threads,
                            "How many play at once; by default one on each core");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives as a `ParseError` too. `exit` prints the text and returns 0 for
        // it, while its various codes for real mistakes all become `kBadUsage`.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    const Plan plan = ReadPlan(kPlanFolder);
    for (const int number : options.levels) {
        // Checked before any work begins, so a wrong number cannot stop a long run halfway, and
        // the later `plan.at` calls find their level.
        if (!plan.contains(number)) throw std::runtime_error(fmt::format("level {} is not planned", number));
    }
    if (options.levels.empty()) {
        for (const auto& [number, level] : plan) options.levels.push_back(number);
    }

    if (plot->parsed()) {
        engine::ReplaceFile(kPlotPath, PlotWinRates(plan, ReadTuningTable(kTablePath)));
    } else if (write->parsed()) {
        const TuningTable table = ReadTuningTable(kTablePath);
        for (const int number : options.levels) WriteLevel(plan.at(number), TuningOf(table, number));
    } else {
        PlayLevels(plan, options, [&](const PlannedLevel& level, const Tuning& tuning) {
            // `Tune` takes over only the grade as its starting point, whereas `Measure` plays the
            // tuning as it stands.
            return tune->parsed() ? Tune(level, tuning.grade, options.seeds)
                                  : Measure(level, tuning, options.seeds);
        });
    }
    return 0;
}

}  // namespace
}  // namespace Korvane::Vardelle::LevelMaker

int main(int argc, char** argv) {
    try {
        return Korvane::Vardelle::LevelMaker::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardelle-level-maker: {}\n", error.what());
        return 1;
    }
}

/*
 * Gathers numbered levels, level files and random boards into one list of requests, and plays them
 * as jobs on several threads. Each job covers one level with one seed, or, when playing until a
 * win, one level with its seeds in turn. The report prints each play, adds it to the totals and
 * notes whether each job ended in a win, from which the exit status follows.
 */
#include "playtest/runs/levels.h"

#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "level/text/config_reader.h"
#include "playtest/parallel.h"
#include "playtest/random_board.h"
#include "playtest/report.h"

namespace Korvane::Vardelle::Playtest {
namespace {

namespace fs = std::filesystem;

/// A level from outside plays under this number: late enough for every booster, and not the newest.
constexpr int kGuestLevel = 299;

using Plays = std::vector<std::pair<PlayRequest, PlayResult>>;

/// The hidden layer of "name.txt" is "name.hide.txt".
LevelText ReadLevelFile(const fs::path& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    // Only the level itself must exist; a missing hidden file counts as an empty layer.
    if (!text) throw std::runtime_error("cannot read " + path.string());
    const fs::path hidden = fs::path{path}.replace_extension(".hide" + path.extension().string());
    return {ConfigReader::WithLevelLineEnds(*text),
            ConfigReader::WithLevelLineEnds(engine::ReadFile(hidden).value_or(""))};
}

std::vector<PlayRequest> LevelsOf(const LevelsRun& run) {
    std::vector<PlayRequest> levels;
    for (int level = run.levels.first; level <= run.levels.last; ++level) {
        levels.push_back({std::to_string(level), level});
    }
    for (const std::string& file : run.files) {
        levels.push_back({fs::path{file}.stem(), kGuestLevel, ReadLevelFile(file)});
    }
    for (int board = run.randomBoards.first; board <= run.randomBoards.last; ++board) {
        const PlayRequest& level =
            levels.emplace_back(PlayRequest{fmt::format("random{}", board), kGuestLevel, RandomBoard(board)});
        // The text of a random board is kept beside the pictures, so that the same board can be
        // played again as a file. RunLevels has created the directory by then.
        if (!run.shotsDir.empty()) {
            engine::ReplaceFile(run.shotsDir + "/" + level.name + ".txt", level.text->text);
        }
    }
    return levels;
}

/// Plays the seeds from `request.seed` on for as long as they are lost, `count` at most.
Plays PlayWhileLost(PlayRequest request, int count) {
    // Anything but a loss ends the loop, so a stuck or faulty play stops it just as a win does.
    Plays plays;
    for (; count > 0 && (plays.empty() || plays.back().second.outcome == Outcome::Lost);
         --count, ++request.seed) {
        plays.emplace_back(request, Play(request));
    }
    return plays;
}

}  // namespace

int RunLevels(const LevelsRun& run) {
    if (!run.shotsDir.empty()) fs::create_directories(run.shotsDir);
    const std::vector<PlayRequest> levels = LevelsOf(run);
    // With 3 seeds, job 4 is level index 1 with seed 2. Until a win there is one job per level,
    // which starts at seed 1 and goes on by itself.
    const std::size_t jobsPerLevel = run.untilWon ? 1 : run.seeds;

    const auto play = [&](std::size_t job) {
        // A copy, because the list is shared by all jobs.
        PlayRequest request = levels[job / jobsPerLevel];
        request.seed = 1 + job % jobsPerLevel;
        request.player = run.player;
        request.shotsDir = run.shotsDir;
        return PlayWhileLost(std::move(request), run.untilWon ? run.seeds : 1);
    };

    Totals totals;
    bool allWon = true;
    const auto report = [&](std::size_t, const Plays& plays) {
        for (const auto& [request, result] : plays) {
            totals.Add(result);
            fmt::print("{}\n", Describe(request, result));
            std::fflush(stdout);
            if (!result.problem.empty()) {
                fmt::print(stderr, "level {} seed {}: {}\n", request.name, request.seed, result.problem);
            }
        }
        // Only the last play of a job can be a win, so it speaks for the whole job. There must be
        // at least one play.
        allWon &= plays.back().second.outcome == Outcome::Won;
    };

    // Pictures need the graphics driver, which one thread at a time may use.
    RunInParallel(levels.size() * jobsPerLevel, run.shotsDir.empty() ? run.threads : 1, play, report);
    fmt::print("{}\n", totals.Describe());
    // A level without a win matters only when playing until one; otherwise the totals alone
    // decide.
    return totals.Failed() || (run.untilWon && !allWon) ? 1 : 0;
}

}  // namespace Korvane::Vardelle::Playtest

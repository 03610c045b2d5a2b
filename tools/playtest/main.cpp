// vardelle-playtest: plays the real game with no window.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/text.h"
#include "playtest/runs/journey/journey_run.h"
#include "playtest/runs/levels.h"
#include "playtest/runs/monkey/monkey_run.h"
#include "playtest/runs/tour/tour_run.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle::Playtest {
namespace {

// Sets a wrong command line apart from the 1 that `main` returns for an exception.
constexpr int kBadUsage = 2;

// The option writes to `range` during parsing, so `range` must outlive the parse. It keeps its
// value when the option is not given.
void AddRangeOption(CLI::App& app, const std::string& name, NumberRange& range, const std::string& help) {
    const auto parse = [&range, name](const std::string& text) {
        const std::size_t dash = text.find('-');
        const auto first = ParseInt(text.substr(0, dash));
        // A lone number is a range of one: "7" gives 7 to 7 and "3-10" gives 3 to 10, while "0-5"
        // and "10-3" are refused.
        const auto last = dash == std::string::npos ? first : ParseInt(text.substr(dash + 1));
        if (!first || !last || *first < 1 || *last < *first) {
            // CLI11 derives this from ParseError, so it reaches the handler in Main like the
            // library's own complaints.
            throw CLI::ValidationError(name, "expected N or A-B");
        }
        range = {*first, *last};
    };
    app.add_option_function<std::string>(name, parse, help)->type_name("A-B");
}

// CLI11 looks up the names given to `excludes` at once and throws for an unknown one.
// AddLevelOptions must therefore have run on the same app, and `--monkey` must be added before
// `--journey`.
void AddMonkeyAndJourneyOptions(CLI::App& app, MonkeyRun& monkey, JourneyRun& journey) {
    app.add_option("--monkey", monkey.frames, "Do anything at random on every screen, so long with each seed")
        ->type_name("FRAMES")
        ->check(CLI::PositiveNumber)
        ->excludes("--levels", "--file", "--random-boards", "--until-won", "--player");
    app.add_option("--journey", journey.lastLevel, "Take a new player through the real screens to that level")
        ->type_name("N")
        ->check(CLI::Range(1, GameDataManager::totalLevelNum))
        ->excludes("--levels", "--file", "--random-boards", "--until-won", "--player", "--monkey", "--seeds");
    // One option serves both runs, which exclude each other, so setting both seeds does no harm.
    const auto setSeed = [&](std::uint64_t seed) { monkey.firstSeed = journey.seed = seed; };
    app.add_option_function<std::uint64_t>("--seed", setSeed, "The journey's seed, or the monkey's first")
        ->check(CLI::PositiveNumber);
}

void AddTourOptions(CLI::App& app, TourRun& tour) {
    // Kept so that the options below can require `--tour` by pointer.
    CLI::Option* dir =
        app.add_option("--tour", tour.dir, "Save a picture of every screen, piece and combo here");
    dir->type_name("DIR")->excludes("--levels", "--file", "--random-boards", "--monkey", "--journey");
    const auto parseSize = [&tour](const std::string& text) {
        const std::size_t cross = text.find('x');
        const auto width = ParseInt(text.substr(0, cross));
        // Without an "x" there is no height, and the text is refused. "480x800" gives a width of
        // 480 and a height of 800.
        const auto height = cross == std::string::npos ? std::nullopt : ParseInt(text.substr(cross + 1));
        if (!width || !height || *width < 1 || *height < 1) {
            throw CLI::ValidationError("--size", "expected WxH");
        }
        tour.size = {*width, *height};
    };
    app.add_option_function<std::string>("--size", parseSize, "The screen of the tour; by default 480x800")
        ->type_name("WxH")
        ->needs(dir);
    app.add_option("--stops", tour.prefix, "Only the stops of the tour whose names begin so")->needs(dir);
}

// The player is read as a word and becomes a PlayerKind in Main after the parse. The word must
// hold its default before this call, because `capture_default_str` copies it into the help text
// here.
void AddLevelOptions(CLI::App& app, LevelsRun& run, std::string& player) {
    AddRangeOption(app, "--levels", run.levels, "The game's levels to play; all when nothing else is named");
    app.add_option("--file", run.files, "A level text to play, with every booster unlocked")
        ->check(CLI::ExistingFile);
    AddRangeOption(app, "--random-boards", run.randomBoards, "Generated boards that mix all mechanics");
    app.add_option("--seeds", run.seeds, "Plays of each level, with seeds from 1")
        ->check(CLI::PositiveNumber);
    app.add_flag("--until-won", run.untilWon, "Stop at each level's first win, and fail if there is none");
    app.add_option("--player", player, "Who plays")
        ->check(CLI::IsMember({"greedy", "random"}))
        ->capture_default_str();
    app.add_option("--shots", run.shotsDir,
                   "Save a picture of each play's start and end, or of a mishap, here")
        ->type_name("DIR");
    app.add_option("--threads", run.threads, "How many play at once; by default one on each core");
}

int Main(int argc, char** argv) {
    CLI::App app{
        "Plays Vardelle with no window, through the pointer. Exits 1 when a play is stuck or at fault."};
    LevelsRun run;
    std::string player = "greedy";
    // Comes first, since the other two groups name these options in their exclusions.
    AddLevelOptions(app, run, player);

    MonkeyRun monkey;
    JourneyRun journey;
    AddMonkeyAndJourneyOptions(app, monkey, journey);

    TourRun tour;
    AddTourOptions(app, tour);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError, but with exit code 0. Any other code
        // of the library becomes kBadUsage.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    // The shared options are bound to `run` alone, so their values can be handed on only after the
    // parse.
    monkey.seeds = run.seeds;
    monkey.threads = run.threads;
    monkey.shotsDir = journey.shotsDir = run.shotsDir;
    // The exclusions let through at most one of these three modes, so the order of the tests does
    // not matter.
    if (app.count("--monkey") > 0) return RunMonkeys(monkey);
    if (app.count("--journey") > 0) return RunJourney(journey);
    if (app.count("--tour") > 0) return RunTour(tour);

    run.player = player == "random" ? PlayerKind::Random : PlayerKind::Greedy;
    // Naming a file or random boards alone does not bring in the game's own levels.
    if (app.count("--levels") + app.count("--file") + app.count("--random-boards") == 0) {
        run.levels = {1, GameDataManager::totalLevelNum};
    }
    return RunLevels(run);
}

}  // namespace
}  // namespace Korvane::Vardelle::Playtest

int main(int argc, char** argv) {
    try {
        return Korvane::Vardelle::Playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardelle-playtest: {}\n", error.what());
        return 1;
    }
}

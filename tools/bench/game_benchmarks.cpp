#include <benchmark/benchmark.h>

#include "board/board.h"
#include "engine/core/time.h"
#include "headless/game/level_play.h"
#include "headless/game/level_sketch.h"
#include "playtest/players/player.h"

namespace Korvane::Vardelle {
namespace {

constexpr CellCoord kFirstRainbow{4, 3};
constexpr CellCoord kSecondRainbow{4, 4};
constexpr double kLongestWave = 60;

/// Nine by nine random pieces, and moves and a target that never run out.
LevelSketch FullBoard() {
    LevelSketch level{.targets = "[target_s0]99999[target_s0]", .moves = 99999, .chargeNeeded = 200};
    level.rows.lines.assign(9, "* * * * * * * * *");
    return level;
}

void Begin(LevelPlay& game, const LevelSketch& level) {
    game.EnterLevel(level.number, level.Text());
    game.WaitForOpening();
}

/// A game that breaks does less work, so its time says nothing.
void FailOnFault(benchmark::State& state, HeadlessGame& game) {
    const std::vector<std::string> faults = game.TakeFaults();
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
}

/// Each iteration is a whole wave, from the swap to the refilled board, and counts as its mean frame.
void frame_drawn(benchmark::State& state) {
    LevelPlay game{{.engine = {.drawsEveryFrame = true}}};
    LevelSketch level = FullBoard();
    level.rows.lines[kFirstRainbow.row] = "* * * 8 8 * * * *";
    for ([[maybe_unused]] const auto iteration : state) {
        Begin(game, level);
        game.Swipe(kFirstRainbow, kSecondRainbow);

        const std::int64_t firstFrame = Time::Frame();
        const auto start = std::chrono::steady_clock::now();
        if (!game.RunUntil(LevelPlay::IsAtRest, kLongestWave)) return state.SkipWithError("the wave goes on");
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const auto frames = static_cast<double>(Time::Frame() - firstFrame);
        state.SetIterationTime(elapsed.count() / frames);
        state.counters["frames"] = frames;
    }
    FailOnFault(state, game);
}
BENCHMARK(frame_drawn)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void frame_logic(benchmark::State& state) {
    LevelPlay game;
    Begin(game, FullBoard());
    const auto player = Playtest::MakePlayer(Playtest::PlayerKind::Greedy, 1);
    for ([[maybe_unused]] const auto iteration : state) {
        game.Step();
        if (!game.IsAtRest()) continue;
        state.PauseTiming();
        player->Act(game, true);
        state.ResumeTiming();
    }
    FailOnFault(state, game);
}
BENCHMARK(frame_logic)->Unit(benchmark::kMillisecond);

/// It includes taking the previous level's scene down, as a replay does.
void level_start(benchmark::State& state) {
    LevelPlay game;
    const LevelSketch level = FullBoard();
    const LevelText text = level.Text();
    for ([[maybe_unused]] const auto iteration : state) game.EnterLevel(level.number, text);
    FailOnFault(state, game);
}
BENCHMARK(level_start)->Unit(benchmark::kMillisecond);

void save(benchmark::State& state) {
    HeadlessGame game{{.engine = {.savesToDisk = true}}};
    for ([[maybe_unused]] const auto iteration : state) {
        game.Player().SetCoinCount(game.Player().CoinCount() + 1);
    }
    FailOnFault(state, game);
}
BENCHMARK(save)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane::Vardelle

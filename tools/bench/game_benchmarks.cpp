#include <benchmark/benchmark.h>

#include "board/board.h"
#include "headless/game/level_play.h"
#include "headless/game/level_sketch.h"
#include "playtest/players/player.h"

namespace Korvane::Vardelle {
namespace {

constexpr CellCoord kFirstRainbow{4, 3};
constexpr CellCoord kSecondRainbow{4, 4};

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

void SwapTwoRainbows(LevelPlay& game) {
    LevelSketch level = FullBoard();
    level.rows.lines[kFirstRainbow.row] = "* * * 8 8 * * * *";
    Begin(game, level);
    game.Swipe(kFirstRainbow, kSecondRainbow);
}

void frame_drawn(benchmark::State& state) {
    LevelPlay game{{.engine = {.drawsEveryFrame = true}}};
    SwapTwoRainbows(game);
    for ([[maybe_unused]] const auto iteration : state) {
        game.Step();
        if (!game.IsAtRest()) continue;
        state.PauseTiming();
        SwapTwoRainbows(game);
        state.ResumeTiming();
    }
}
BENCHMARK(frame_drawn)->UseRealTime()->Iterations(600)->Unit(benchmark::kMillisecond);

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
}
BENCHMARK(frame_logic)->Unit(benchmark::kMillisecond);

/// It includes taking the previous level's scene down, as a replay does.
void level_start(benchmark::State& state) {
    LevelPlay game;
    const LevelSketch level = FullBoard();
    const LevelText text = level.Text();
    for ([[maybe_unused]] const auto iteration : state) game.EnterLevel(level.number, text);
}
BENCHMARK(level_start)->Unit(benchmark::kMillisecond);

void save(benchmark::State& state) {
    HeadlessGame game{{.engine = {.savesToDisk = true}}};
    for ([[maybe_unused]] const auto iteration : state)
        game.Player().SetCoinCount(game.Player().CoinCount() + 1);
}
BENCHMARK(save)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane::Vardelle

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "headless/game/level_play.h"
#include "headless/game/level_sketch.h"
#include "headless/interface.h"
#include "playtest/players/player.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/scenes/loading_manager.h"
#include "ui_meta/map/level_select_scene_controller.h"

namespace Korvane::Vardelle {
namespace {

constexpr CellCoord kFirstRainbow{4, 3};
constexpr CellCoord kSecondRainbow{4, 4};
constexpr double kLongestWave = 60;
/// Long enough for the star flow, the episode's panel and the fish's entrance.
constexpr double kSecondsInPlace = 6;
constexpr std::string_view kEpisodeContinue = "UIPanelEpisodeUnlock/Content/ButtonContinue";
/// From the press that leaves the episode's panel until the next level's panel stands.
constexpr double kSecondsToNextLevel = 2;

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

LevelSketch TwoRainbows() {
    LevelSketch level = FullBoard();
    level.rows.lines[kFirstRainbow.row] = "* * * 8 8 * * * *";
    return level;
}

/// A game that breaks does less work, so its time says nothing.
bool FailOnFault(benchmark::State& state, HeadlessGame& game) {
    const std::vector<std::string> faults = game.TakeFaults();
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
    return !faults.empty();
}

/// Each iteration is a whole wave, from the swap to the refilled board, and counts as its mean frame.
void frame_drawn(benchmark::State& state) {
    LevelPlay game{{.engine = {.drawsEveryFrame = true}}};
    const LevelSketch level = TwoRainbows();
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

/// Seconds.
double TimeStep(HeadlessRuntime& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// The longest of the frames that it has been shown, in seconds.
class WorstFrame {
public:
    void Step(HeadlessRuntime& game) {
        // A switch behind the loading overlay may take its time: the player is told to wait.
        const bool hidden = static_cast<bool>(FindComponent<UICanvasLoading>());
        const double frame = TimeStep(game);
        if (!hidden) Count(frame);
    }
    void Count(double frame) { seconds = std::max(seconds, frame); }

    void Run(HeadlessRuntime& game, double gameSeconds) {
        for (double at = 0; at < gameSeconds; at += HeadlessRuntime::kFrameSeconds) Step(game);
    }

    /// Taps the object as a player would, and counts the frames of the press and of the release too.
    bool Tap(HeadlessRuntime& game, std::string_view path) {
        const Ref<SceneObject> target = FindAt(path);
        if (!target || !CanReach(*target)) return false;
        const Vec2 where = ScreenCenterOf(*target);
        for (const InputEvent::Type event : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            game.Engine().Post({event, where});
            Step(game);
        }
        return true;
    }

    double seconds = 0;
};

/// From the swap of two rainbows on a full board to the refilled board at rest. As for a player, the start-up
/// has preloaded what it keeps for good, which the frames before the swap have time to halve ahead.
double WorstOfWave(benchmark::State& state) {
    LevelPlay game{{.start = StartAt::Map, .engine = {.drawsEveryFrame = true}}};
    Begin(game, TwoRainbows());
    game.Swipe(kFirstRainbow, kSecondRainbow);

    WorstFrame worst;
    for (double at = 0; !LevelPlay::IsAtRest(); at += HeadlessRuntime::kFrameSeconds) {
        if (at > kLongestWave) {
            state.SkipWithError("the wave goes on");
            return 0;
        }
        worst.Step(game);
    }
    return FailOnFault(state, game) ? 0 : worst.seconds;
}

/// A new player from the splash on, who wins the last level of each episode, comes back to the map to meet
/// the next place, and goes on to its first level.
double WorstOfPlaces(benchmark::State& state) {
    HeadlessGame game{{.start = StartAt::Splash, .engine = {.drawsEveryFrame = true}}};
    WorstFrame worst;
    // Of the splash only the frame that builds the map counts.
    double lastOfSplash = 0;
    while (CurrentSceneName() != Configure::LevelSelect) lastOfSplash = TimeStep(game);
    worst.Count(lastOfSplash);
    worst.Run(game, kSecondsInPlace);

    GameDataManager& player = HeadlessGame::Player();
    for (std::size_t episode = 1; episode + 1 < DataMapConst::levelMapOpenList.size(); ++episode) {
        const int won = DataMapConst::levelMapOpenList[episode] - 1;
        player.SetLevelProgress(won);
        player.SetLevelStarList(std::vector<int>(won, 3));
        LoadingManager::Instance().LoadScene(Configure::LevelSelect, [] {
            if (const auto map = FindComponent<LevelSelectSceneController>()) map->win = true;
        });
        worst.Run(game, kSecondsInPlace);
        if (!worst.Tap(game, kEpisodeContinue)) {
            state.SkipWithError("the new place was not shown");
            return 0;
        }
        worst.Run(game, kSecondsToNextLevel);
    }
    return FailOnFault(state, game) ? 0 : worst.seconds;
}

/// Each iteration is a wave and a walk, each in a game of its own, and counts as its longest frame.
void frame_worst(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const double wave = WorstOfWave(state);
        const double places = WorstOfPlaces(state);
        state.SetIterationTime(std::max(wave, places));
        state.counters["wave_ms"] = wave * 1000;
        state.counters["places_ms"] = places * 1000;
    }
}
BENCHMARK(frame_worst)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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

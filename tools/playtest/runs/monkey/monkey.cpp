/*
 * Drives the whole game with random deeds, drawn by weight, until a number of frames has run or a
 * mishap ends it. Each round is one deed from Act and a Pause, and after each the record, the
 * screens and the open panels are looked at. The hands, the navigator and the fickle host do the
 * work, all random choices here come from one generator started from the seed, and the trail keeps
 * the last deeds for the report.
 */
#include "playtest/runs/monkey/monkey.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "headless/game/panels.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using namespace std::literals;

constexpr std::size_t kTrailLength = 16;
/// In frames.
constexpr int kLongestGoodPlay = 2500;

// They range from very tall through wide to tiny, so that layouts are tried far from the design
// size.
constexpr std::array<Vec2i, 5> kScreenSizes{
    {kDesignSize, {1080, 2520}, {1280, 720}, {768, 1024}, {240, 400}}};

/// The last one puts the clock back, as the end of summer time does.
constexpr std::array<std::chrono::seconds, 6> kTimesAway{2s, 40s, 16min, 5h, 25h, -1h};

/// Nothing lies over the board, and the last move is still to be made.
bool IsBoardOpen() {
    const Ref<Board> board = Board::Instance();
    // The panel at the top must be the only one shown; any other panel on the screen means that
    // the board is covered.
    return board && !board->inNewbieHelp && GameFlowController::CurrentFlowState() > FlowState::Readying &&
           !GameFlowController::IsGameEnd() && board->MoveLeft() > 0 && !board->IsTargetsComplete() &&
           ShownPanels() == std::vector{"PanelTop"sv};
}

}  // namespace

Monkey::Monkey(std::uint64_t seed)
    // The game's own generator starts from the seed itself.
    : random(~seed),
      game({.start = StartAt::Splash,
            .player = [seed](GameData& data) { SaveFor(seed).WriteTo(data); },
            .engine = {.seed = seed}}),
      host(game, random, !SaveFor(seed).poor, !HasVideos(seed)),
      videos(HasVideos(seed)) {
    game.host.hasVideo = videos;
}

MonkeyResult Monkey::Run(std::int64_t frames, const std::string& picture) {
    result.mishap = CatchMishap(game, picture, [&] {
        while (game.FramesRun() < frames) {
            Act();
            Pause();
        }
        // After all the disorder the game must still find its way home, open a level and survive a
        // restart. A failure here is a mishap like any other.
        GoHome();
        navigator.EnterNextLevel();
        Restart();
    });
    // Filled in after a mishap too, so the report covers a run that was cut short.
    result.frames = game.FramesRun();
    result.presses = hands.Presses();
    return result;
}

void Monkey::Act() {
    struct Deed {
        /// How likely it is among panels, and on an open board.
        int weight, weightOnBoard;
        std::function<std::string()> act;
    };
    const Deed deeds[] = {
        {560, 100, [this] { return hands.PressControl(); }},
        {15, 10, [this] { return hands.HoldControl(); }},
        {90, 60, [this] { return hands.TapAnywhere(); }},
        {90, 60, [this] { return hands.DragAnywhere(); }},
        {20, 5, [this] { return hands.TurnWheel(); }},
        {80, 10, [this] { return hands.TypeAnything(); }},
        {30, 20, [this] { return hands.PressBack(); }},
        {0, 450, [this] { return PlayOnBoard(); }},
        {0, 200, [this] { return PlayWell(); }},
        {0, 25, [this] { return FinishLevel(); }},
        {6, 0, [this] { return EnterLevel(); }},
        {10, 3, [this] { return GoHome(); }},
        {12, 12, [this] { return Leave(); }},
        {3, 3, [this] { return Restart(); }},
        {6, 6, [this] { return Resize(); }},
        {15, 15, [this] { return host.SendValid(); }},
        {10, 10, [this] { return host.SendGarbled(); }},
    };

    // Deeds that need a board have weight 0 among panels, and entering a level has weight 0 on an
    // open board.
    const auto weight = IsBoardOpen() ? &Deed::weightOnBoard : &Deed::weight;
    int total = 0;
    for (const Deed& deed : deeds) total += deed.*weight;
    int roll = random.Range(0, total);
    // Takes each weight off the roll until it falls below zero. Among panels a roll of 570 leaves
    // 10 after the 560 of pressing, then -5 after the 15 of holding, so a control is held. A
    // weight of 0 can never bring it below zero, and as the roll is less than the total, some deed
    // is always found.
    Note(std::ranges::find_if(deeds, [&](const Deed& deed) { return (roll -= deed.*weight) < 0; })->act());

    Look();
    host.Answer();
    // Asked after the host has answered, since an answer to the back key can be what makes the
    // game quit.
    if (game.Engine().WantsToQuit()) Note(Restart());
}

void Monkey::Pause() {
    // Half of the time the next deed falls into the animation that this one began.
    const int longest = random.Range(0, 2) == 0 ? 6 : 50;
    for (int frames = random.Range(0, longest); frames > 0; --frames) {
        game.Step();
        // Looks after every single frame, so that a panel or a broken record that lasts only
        // briefly is noticed.
        Look();
    }
}

void Monkey::Look() {
    watch.Check();
    screens.Check();
    const std::vector<std::string_view> before = std::exchange(shown, ShownPanels());
    for (const std::string_view name : shown) {
        // Counts a panel when it appears, not for each frame that it stays: open over 30 looks it
        // adds one, and opened again later it adds another.
        if (std::ranges::count(before, name) == 0) ++result.panelsSeen[name];
    }
}

void Monkey::Note(std::string deed) {
    // The deed is noted once it is done. One that throws never gets here, so the trail then ends
    // with the deed before it.
    result.trail.push_back(fmt::format("frame {}: {}; now {}", game.FramesRun(), deed, DescribeScreen()));
    if (result.trail.size() > kTrailLength) result.trail.pop_front();
}

std::string Monkey::PlayOnBoard() {
    // One action only. It passes true where PlayWell asks whether the game is at rest, so this
    // player may also act while the board is moving.
    MakePlayer(PlayerKind::Random, random.Range(0, INT_MAX))->Act(game, true);
    return "play on the board";
}

/// It stops at any moment, at the latest with the last move, so that other deeds fall into the ending.
std::string Monkey::PlayWell() {
    const std::unique_ptr<Player> player = MakePlayer(PlayerKind::Greedy, random.Range(0, INT_MAX));
    const std::int64_t lastFrame = game.FramesRun() + random.Range(0, kLongestGoodPlay);
    for (; game.FramesRun() < lastFrame && IsBoardOpen(); game.Step()) player->Act(game, game.IsAtRest());
    return "play well";
}

std::string Monkey::FinishLevel() {
    const PlayerKind player = random.Range(0, 2) == 0 ? PlayerKind::Greedy : PlayerKind::Random;
    // PlayOut throws when the level is stuck or at fault, so only a win or a loss is left to tell
    // apart.
    const PlayResult play = PlayOut(game, player, random.Range(0, INT_MAX));
    return play.outcome == Outcome::Won ? "win the level" : "lose the level";
}

std::string Monkey::EnterLevel() {
    // An open tutorial has to be completed first; the next level is then left for another deed.
    if (Navigator::IsTutorialOnTop()) {
        navigator.CompleteTutorial();
        return "complete the tutorial";
    }
    navigator.EnterNextLevel();
    return "enter the next level";
}

std::string Monkey::GoHome() {
    navigator.GoHome();
    screens.CheckHome();
    return "go home";
}

std::string Monkey::Leave() {
    const std::chrono::seconds time = random.Pick(kTimesAway);
    game.Engine().SetFocused(false);
    // Only a positive time can be spent away. For -1h the clocks are shifted back instead, while
    // the game goes unfocused.
    if (time > 0s) {
        game.LeaveFor(time);
    } else {
        game.Clocks().Shift(time);
    }
    game.Engine().SetFocused(true);
    // Even a host that has videos runs out of them at times.
    game.host.hasVideo = videos && random.Range(0, 4) != 0;
    return fmt::format("leave for {} s", time.count());
}

std::string Monkey::Restart() {
    // What the checks remember of the screens belongs to the game that ends here, so they start
    // afresh.
    screens = {};
    watch.Restart(random.Pick(kTimesAway));
    // Must follow the restart, because a desktop host is built on the engine of the new game.
    host.Reset();
    return "restart";
}

std::string Monkey::Resize() {
    const Vec2i size = random.Pick(kScreenSizes);
    game.Engine().Resize(size);
    // One frame lets the game meet the new size before the next deed.
    game.Step();
    return fmt::format("resize to {}x{}", size.x, size.y);
}

}  // namespace Korvane::Vardelle::Playtest

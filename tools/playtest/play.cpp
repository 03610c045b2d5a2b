/*
 * Plays a level frame by frame until it is decided or stuck. Play sets up a game, waits until the
 * board is in view and hands it to PlayToEnd, whose loop asks Decision for an outcome, then the
 * watchdog for trouble, and only then lets the player act. The watchdog carries its counts from
 * one turn to the next, so each play needs a fresh one.
 */
#include "playtest/play.h"

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "headless/game/level_play.h"
#include "headless/game/panels.h"
#include "ui_level/bars/ui_popup_target.h"

namespace Korvane::Vardelle::Playtest {
namespace {

constexpr double kLongestWithoutMove = 60;
/// A shaken piece takes a moment to swing back to its centre.
constexpr int kFramesToBecomeSound = 120;
constexpr int kBoostersInStock = 3;

std::optional<Outcome> Decision(const Board& board, bool skipsBonusTime) {
    // A fault outranks a win, so a level that is won after a fault still gets reported.
    if (PerGame<Faults>().count > 0) return Outcome::Fault;
    if (GameFlowController::IsGameWin()) return Outcome::Won;
    if (skipsBonusTime && board.state == GameState::BonusTime) return Outcome::Won;
    if (board.state == GameState::GameFailed || GameFlowController::IsGameFail()) return Outcome::Lost;
    return std::nullopt;
}

bool TakesMoves(const Board& board) {
    // Waiting for a swap is not enough: with no moves left or all targets met, the player must not
    // act any more.
    return board.state == GameState::WaitUserSwap && board.MoveLeft() > 0 && !board.IsTargetsComplete();
}

/// Watches for the two ways of being stuck.
class Watchdog {
public:
    /// Looks at the board after a frame or a gesture, and says what is wrong, if anything.
    std::optional<std::string> Check(const Board& board) {
        // Any change in the moves left restarts the clock, a gain as well as a loss.
        const bool moved = std::exchange(movesLeft, board.MoveLeft()) != board.MoveLeft();
        if (moved) lastMoveTime = Time::Now();
        if (Time::Now() - lastMoveTime > kLongestWithoutMove) {
            return fmt::format("the board takes no move: {}", LevelPlay::FindUnrest().value_or("it rests"));
        }

        // Rest counts only over consecutive frames. From frame 100 to 101 the count goes on; a
        // second look in the same frame, or one at frame 104, sets it back to 0.
        const bool watched = Time::Frame() == std::exchange(lastFrame, Time::Frame()) + 1;
        framesAtRest = watched && TakesMoves(board) && LevelPlay::IsAtRest() ? framesAtRest + 1 : 0;
        if (framesAtRest <= LevelPlay::kFramesAtRest) return std::nullopt;

        const std::optional<std::string> flaw = LevelPlay::FindUnsoundness();
        sound = !flaw;
        // An unsound board is reported only from the 121st frame at rest. Until then RestsSound
        // gives false, which the player is told.
        return framesAtRest > kFramesToBecomeSound ? flaw : std::nullopt;
    }

    // `sound` keeps its last value while the board moves, so it means something only together with
    // the count.
    bool RestsSound() const { return framesAtRest > LevelPlay::kFramesAtRest && sound; }

private:
    double lastMoveTime = Time::Now();
    std::int64_t lastFrame = 0;
    int movesLeft = 0;
    int framesAtRest = 0;
    bool sound = false;
};

void Shoot(LevelPlay& game, const PlayRequest& request, std::string_view moment) {
    if (request.shotsDir.empty()) return;
    // Pads the name with zeros to three characters, so "7" becomes "007".
    game.SaveFrame(
        fmt::format("{}/{:0>3}_seed{}_{}.png", request.shotsDir, request.name, request.seed, moment));
}

}  // namespace

PlayResult PlayToEnd(LevelPlay& game, Player& player, bool skipsBonusTime) {
    const Board& board = game.GetBoard();
    const std::int64_t firstFrame = Time::Frame();
    const double startTime = Time::Now();
    PlayResult result;
    Watchdog watchdog;

    while (!Decision(board, skipsBonusTime)) {
        if (const std::optional<std::string> problem = watchdog.Check(board)) {
            result.problem = *problem;
            break;
        }
        // A video that was watched before may pay now, over the board.
        if (DismissLateReward(game)) continue;
        if (TakesMoves(board)) {
            player.Act(game, watchdog.RestsSound());
            // Taken after each act, so the time the board needs to settle after the last one is
            // left out.
            result.seconds = Time::Now() - startTime;
        }
        // Not `MoveUsed`, which leaves out the taps on specials.
        if (board.state == GameState::WaitUserSwap) result.moves = board.Level().moves - board.MoveLeft();
        game.Step();
    }

    // Leaving the loop through the watchdog normally finds no decision, which is what makes the
    // play stuck.
    result.outcome = Decision(board, skipsBonusTime).value_or(Outcome::Stuck);
    if (result.outcome == Outcome::Fault) result.problem = game.TakeFaults().front();
    result.score = board.score;
    result.stars = result.outcome == Outcome::Won ? board.Star() : 0;
    result.frames = Time::Frame() - firstFrame;
    return result;
}

PlayResult Play(const PlayRequest& request) {
    const auto veteran = [](GameData& data) {
        data.levelProgress = GameDataManager::totalLevelNum;
        data.singleBoosterCount = data.bombBoosterCount = data.sameBoosterCount = kBoostersInStock;
    };
    LevelPlay game{{.player = veteran, .engine = {.seed = request.seed}}};
    if (!game.EnterLevel(request.level, request.text)) {
        return {.outcome = Outcome::Rejected, .problem = game.TakeFaults().back()};
    }

    game.WaitForOpening();
    // A player reads the targets first, and a picture should show the board and not them.
    game.RunUntil([&popup = game.GetBoard().popupTargetUI->Object()] { return !popup.IsActive(); });
    Shoot(game, request, "start");
    PlayResult result = PlayToEnd(game, *MakePlayer(request.player, request.seed), request.skipsBonusTime);
    // Replaces the count from PlayToEnd, which leaves out the frames before its loop.
    result.frames = Time::Frame();
    Shoot(game, request, "end");
    return result;
}

}  // namespace Korvane::Vardelle::Playtest

/*
 * Two automatic players that act on a level through its pointer: one weighs the possible moves,
 * the other presses at random. Act is the entry point and is called again and again, so what must
 * outlast a call, such as refused moves or the wish to wait, sits in members. Both take their
 * moves from PossibleMoves and hand them to Make, and each draws on its own generator.
 */
#include "playtest/players/player.h"

#include <algorithm>

#include "board/board.h"
#include "board/core/input/booster.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "headless/game/level_play.h"
#include "playtest/players/move_worth.h"
#include "shell/util/util.h"
#include "ui_level/boosters/ui_booster_item.h"

namespace Korvane::Vardelle::Playtest {
namespace {

class GreedyPlayer final : public Player {
public:
    explicit GreedyPlayer(std::uint64_t seed) : random(seed) {}

    void Act(LevelPlay& game, bool atRest) override {
        if (!atRest) return;
        const Board& board = game.GetBoard();
        // The exchange stores the new count and compares it with the old. A change means that the
        // board took a move, so those refused earlier may work now.
        if (std::exchange(movesUsed, board.MoveUsed) != board.MoveUsed) refused.clear();

        const std::optional<Move> move = Choose(board);
        if (!move) return refused.clear();
        // Against the clock, thinking costs something.
        if (board.timeMode) game.Run(kThinkingSeconds);
        // The move is noted before it is known whether the board takes it. If the count of used
        // moves changes, the next call at rest clears the list; if not, Choose skips this move.
        refused.push_back(*move);
        Make(game, *move);
    }

private:
    static constexpr double kThinkingSeconds = 1;
    static constexpr float kWhim = 0.3f;

    std::optional<Move> Choose(const Board& board) {
        std::optional<Move> best;
        float bestWorth = 0;
        for (Move& move : PossibleMoves(board)) {
            if (std::ranges::any_of(refused, [&move](const Move& tried) { return tried.SameAs(move); })) {
                continue;
            }
            // The whim lets close moves trade places: 1.8 can beat 2.0, but 1.6 cannot, as it
            // reaches 1.9 at best.
            const float worth = WorthOf(board, move) + random.Range(0.0f, kWhim);
            if (best && worth <= bestWorth) continue;
            best = std::move(move);
            bestWorth = worth;
        }
        return best;
    }

    Random random;
    int movesUsed = 0;
    /// The moves that were tried since the board last took one.
    std::vector<Move> refused;
};

class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : random(seed) {}

    void Act(LevelPlay& game, bool atRest) override {
        // Now and then it keeps its hands off until the board rests, so that the board gets examined.
        if (waitsForRest && !atRest) return;
        waitsForRest = false;
        // Range leaves out its upper bound, so while pieces move about one call in twelve gets
        // past this line; at rest each call does.
        if (!atRest && random.Range(0, kFramesPerAction) != 0) return;

        const int roll = random.Range(0, 100);
        if (roll < 45) {
            MakeAnyMove(game);
        } else if (roll < 70) {
            const Vec2 from = AnyPoint(game);
            game.Drag(from, from + Vec2{random.Range(-60.0f, 60.0f), random.Range(-60.0f, 60.0f)},
                      random.Range(1, 6));
        } else if (roll < 85) {
            const Vec2 point = AnyPoint(game);
            for (int taps = random.Range(1, 3); taps > 0; --taps) game.Tap(point);
        } else if (roll < 90) {
            PressAnyBooster(game);
        } else {
            waitsForRest = true;
        }
    }

private:
    static constexpr int kFramesPerAction = 12;

    Vec2 AnyPoint(LevelPlay& game) {
        const Board& board = game.GetBoard();
        return game.ScreenPositionOf({random.Range(0, board.RowCount), random.Range(0, board.ColumnCount)});
    }

    void MakeAnyMove(LevelPlay& game) {
        const std::vector<Move> moves = PossibleMoves(game.GetBoard());
        if (moves.empty()) return;
        Move move = random.Pick(moves);
        // Half of the moves are swiped the other way round. A tap keeps its meaning, since both
        // its cells are the same.
        if (random.Range(0, 2) == 0) std::swap(move.from, move.to);
        Make(game, move);
    }

    void PressAnyBooster(LevelPlay& game) {
        const UIBoosterItem& button = *random.Pick(game.GetBoard().boosterUI->boosterItems);
        // With none in stock the button would open its offer, which is not the board.
        if (game.Player().GetBoosterItemAmount(button.boosterType) == 0) return;
        game.Tap(Canvas::WorldToScreen(Util::GetUIItemPosition(button.Object())));
    }

    Random random;
    bool waitsForRest = false;
};

}  // namespace

// Seed 1 gives the player 7920, so its series does not start from the game's seed. The type is
// unsigned, so a large product just wraps.
std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed) {
    // The game's own generator starts from the same seed.
    const std::uint64_t own = seed * 7919 + 1;
    if (kind == PlayerKind::Random) return std::make_unique<RandomPlayer>(own);
    return std::make_unique<GreedyPlayer>(own);
}

}  // namespace Korvane::Vardelle::Playtest

#pragma once

#include <cstdint>
#include <functional>

#include "playtest/play.h"
#include "playtest/runs/journey/errands.h"
#include "playtest/runs/record_watch.h"

namespace Korvane::Vardelle::Playtest {

/// A player who works through the levels in their order over many days, by the real screens alone, and who
/// checks that each win, loss and reward does to the record what it should. Whatever goes wrong throws
/// `DeadEnd` or `Breach`.
class Traveller {
public:
    /// Hears of each attempt at a level.
    using Listener = std::function<void(const PlayRequest&, const PlayResult&)>;

    Traveller(LevelPlay& game, std::uint64_t seed, Listener listener)
        : game(game), seed(seed), listener(std::move(listener)) {}

    /// Plays the newest level, which must be `level`, until it is won, and does the errands that follow.
    void Pass(int level);

    /// Restarts once more, and finds the home page with nothing owed.
    void Finish();

    const Diary& GetDiary() const { return diary; }

private:
    /// From the pre-level panel to the win or the fail panel.
    PlayResult Attempt(int level, int attempt);
    void PickItems();
    bool BuyMoreMoves();
    void AcceptLoss(int attempt);
    void SpendAllLives();
    void AfterWin(int level, int stars);
    void Restart(std::chrono::seconds time);

    LevelPlay& game;
    std::uint64_t seed;
    Listener listener;
    Diary diary;
    Navigator navigator{game};
    RecordWatch watch{game};
    Errands errands{game, diary};
};

}  // namespace Korvane::Vardelle::Playtest

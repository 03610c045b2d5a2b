#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {
class Board;
}

namespace Korvane::Vardelle::Playtest {

/// Watches that the screens of one running game agree with the player's record and with each other. Its
/// checks throw `Breach`.
class ScreenWatch {
public:
    /// At any moment: a level is one that is open to the player, ends in one way only, and costs one life
    /// at most.
    void Check();

    /// On the home page at rest, when nothing has been given in the last frame: its counters are true, and
    /// nothing is owed or left over from a level. A coin or a life that was given on the page may still be
    /// flying to the top bar, whose counter takes it in as it lands.
    static void CheckHome();

private:
    /// The level that is being played, and what it has cost.
    Ref<Board> board;
    int lives = 0;
    int livesLost = 0;
    bool infinite = false;
};

}  // namespace Korvane::Vardelle::Playtest

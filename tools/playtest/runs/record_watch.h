#pragma once

#include "headless/game/headless_game.h"
#include "playtest/runs/breach.h"

namespace Korvane::Vardelle::Playtest {

/// Watches the player's record through a long run. Its checks throw `Breach`.
class RecordWatch {
public:
    explicit RecordWatch(HeadlessGame& game);

    /// There has been no fault, no count is out of its range or unsaved, and since the last check nothing was
    /// lost that is the player's for good. A level opens only after a win of the one before it.
    void Check();

    /// Restarts the game after `time` away, and checks that the player comes back to all that they had.
    void Restart(std::chrono::seconds time);

private:
    HeadlessGame& game;
    GameData last;
};

}  // namespace Korvane::Vardelle::Playtest

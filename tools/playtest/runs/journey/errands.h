#pragma once

#include <map>
#include <string_view>

#include "headless/game/navigator.h"

namespace Korvane::Vardelle::Playtest {

/// How often each thing has happened on a journey: "chests", "restarts", ...
using Diary = std::map<std::string_view, int>;

/// What a player does on the home page between levels. An errand that does not pay throws `Breach`.
class Errands {
public:
    Errands(LevelPlay& game, Diary& diary) : game(game), diary(diary) {}

    /// From the map's start after the win of `level`: sees the star flow, a new episode, the trophy and the
    /// daily reward through, as far as they are due.
    void Celebrate(int level);

    /// Opens each chest for as long as it is full.
    void OpenChests();

    /// Helps the team, asks it for lives and collects those that have come.
    void VisitTeam();

    void ClaimTasks();

private:
    void OpenChest(std::string_view name);
    /// Presses the live buttons of that name on a tab, and counts those presses as `entry`.
    void PressAll(HomeTab tab, std::string_view buttonName, std::string_view entry);

    LevelPlay& game;
    Navigator navigator{game};
    Diary& diary;
};

}  // namespace Korvane::Vardelle::Playtest

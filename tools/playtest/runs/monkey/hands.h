#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "headless/game/level_play.h"

namespace Korvane::Vardelle::Playtest {

/// What a monkey does with the pointer and the keys. Each gesture gives a few words that describe it.
class Hands {
public:
    Hands(LevelPlay& game, Random& random) : game(game), random(random) {}

    /// Presses a live control, now and then several times. It favours those that it has pressed least.
    std::string PressControl();
    /// Presses a live control, and lets go only after `PressBack` and a wait.
    std::string HoldControl();
    std::string TapAnywhere();
    std::string DragAnywhere();
    std::string TurnWheel();
    std::string TypeAnything();
    std::string PressBack();

    /// How often each control was pressed, by its path.
    const std::map<std::string, int>& Presses() const { return presses; }

private:
    Ref<SceneObject> ChooseControl();
    /// It may lie a little outside the screen, where a held mouse can go.
    Vec2 AnyPoint();

    LevelPlay& game;
    Random& random;
    std::map<std::string, int> presses;
};

}  // namespace Korvane::Vardelle::Playtest

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "headless/game/level_play.h"

namespace Korvane::Vardelle {

enum class HomeTab;

/// The game left a player no way to where they wanted to go.
class DeadEnd : public std::runtime_error {
public:
    /// The message goes on to say what is on the screen.
    explicit DeadEnd(std::string_view problem);
};

/// Finds its way through the game's screens as a player does, with the pointer alone. Whatever it cannot do
/// in good time throws `DeadEnd`.
class Navigator {
public:
    /// The path of a part of the home page's strip, such as "Home/ChestRed".
    static std::string OnPage(std::string_view path);

    explicit Navigator(LevelPlay& game) : game(game) {}

    /// Waits until the object at `path` is live and has come to rest, and presses it.
    void Press(std::string_view path);

    /// Steps until the object at `path` is active.
    void WaitFor(std::string_view path);

    /// The home page shows its middle tab, with nothing over it and no star flow under way.
    static bool IsHome();

    /// A tutorial is shown, and no dialog that was opened ahead of it lies over it.
    static bool IsTutorialOnTop();

    /// From any screen. It declines offers, takes rewards and gives up a level that is being played.
    void GoHome();

    /// Goes home and then to that tab.
    void OpenTab(HomeTab tab);

    /// From any screen to the pre-level panel of the newest level.
    void OfferNextLevel();

    /// From the pre-level panel into its level, until the board is open or shows its tutorial. With no life
    /// left, the app first spends the time until the next one in the background.
    void EnterOfferedLevel();

    /// The two above in a row.
    void EnterNextLevel();

    /// Does what the level's tutorial shows, if there is one.
    void CompleteTutorial();

private:
    /// Steps until `condition` holds, and puts away a reward that comes over the screen meanwhile, unless
    /// `path`, what the condition waits for, lies in it. False when it has not held within `seconds`.
    bool Await(const std::function<bool()>& condition, double seconds, std::string_view path = {});
    /// Takes one way out after another until `arrived` has held for a moment. `shortcut` may name a button
    /// to try first.
    void Travel(std::string_view goal, const std::function<bool()>& arrived, std::string_view shortcut = {});
    void TakeWayOut(std::string_view shortcut);

    LevelPlay& game;
};

}  // namespace Korvane::Vardelle

#pragma once

#include <optional>
#include <string>

#include "headless/game/headless_game.h"
#include "level/loader/read_level.h"
#include "level/model/cell_coord.h"

namespace Korvane::Vardelle {

class Board;
class Item;
class Node;

/// A headless game that is played on the board, through the pointer as a player does.
class LevelPlay : public HeadlessGame {
public:
    /// A rest counts once it has outlasted the pause that monsters and chocolate make before their turn.
    static constexpr int kFramesAtRest = 20;

    using HeadlessGame::HeadlessGame;

    /// Goes straight into a level, past the map and the pre-level panel, and stops with its board just
    /// built. With `text` the level is read from that. False when the level is refused.
    bool EnterLevel(int number, std::optional<LevelText> text = {});

    /// The level has begun and nothing but a tutorial lies over the board.
    static bool HasOpened();
    /// Steps until it has. False when it does not.
    bool WaitForOpening() { return RunUntil(HasOpened); }

    /// Throws outside a level.
    static Board& GetBoard();
    static Node& NodeAt(CellCoord cell);
    static Vec2 ScreenPositionOf(CellCoord cell);

    /// Each first waits until its press cannot be taken for the second of a double click.
    void Swipe(CellCoord from, CellCoord to);
    void TapCell(CellCoord cell);
    void DoubleTapCell(CellCoord cell);

    /// What keeps the board from resting; nothing when no piece moves and no effect owns it.
    static std::optional<std::string_view> FindUnrest();
    static bool IsAtRest() { return !FindUnrest(); }

    /// Steps until the board has stayed at rest for a moment. False when it has not within `seconds`.
    bool WaitForRest(double seconds = 60);

    /// What is wrong with a board at rest, or nothing: a piece and its cell disagree, or a piece is off its
    /// centre or still marked.
    static std::optional<std::string> FindUnsoundness();

private:
    void WaitOutDoubleClick();

    double lastPressTime = 0;
};

}  // namespace Korvane::Vardelle

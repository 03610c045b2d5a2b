#pragma once

#include <ostream>

#include "headless/game/level_play.h"
#include "headless/game/level_sketch.h"
#include "pieces/item_type.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {

using TestLevel = LevelSketch;

/// The real game with no window. A fault that the test does not ask for fails it.
///
///     TestGame game{{.player = [](GameData& data) { data.coinCount = 50; }}};
///
///     TestGame game{Rows{"0 0 1 0",
///                        "2 3 0 4"}};
///     game.Swipe({1, 2}, {0, 2});
///     game.Settle();
class TestGame : public LevelPlay {
public:
    explicit TestGame(GameOptions options = {}) : LevelPlay(std::move(options)) {}
    /// Each starts that level.
    explicit TestGame(const TestLevel& level, GameOptions options = {});
    explicit TestGame(const Rows& rows) : TestGame(TestLevel{.rows = rows}) {}
    ~TestGame() override;

    /// Enters the level and steps until it has begun and its opening popup lets the pointer through.
    void StartLevel(const TestLevel& level);

    /// Steps until the board is at rest. Fails the test when it never is, or is unsound then.
    void Settle();

    /// How often the host has had that call, written as in `RecordingHost::calls`.
    int TimesCalled(std::string_view hostCall) const;

    /// Empty, and `None`, for an empty cell.
    static Ref<Item> ItemAt(int row, int column);
    static ItemType KindAt(int row, int column);

    /// The board in the codes of `TestLevel::rows`, so filler reads as `4` and `5`. A kind that has no code
    /// is written by its name.
    static std::vector<std::string> Picture();
};

inline void PrintTo(ItemType type, std::ostream* out) {
    *out << ToString(type);
}

}  // namespace Korvane::Vardelle

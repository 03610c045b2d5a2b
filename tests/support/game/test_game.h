#pragma once

#include "headless/game/headless_game.h"
#include "support/engine/test_engine.h"

namespace Korvane::Vardelle {

/// The real game with no window. A fault that the test does not ask for fails it.
///
///     TestGame game{{.player = [](GameData& data) { data.coinCount = 50; }}};
class TestGame : public HeadlessGame {
public:
    explicit TestGame(GameOptions options = {}) : HeadlessGame(std::move(options)) {}
    ~TestGame() override;
};

}  // namespace Korvane::Vardelle

#include "support/game/test_game.h"

namespace Korvane::Vardelle {

TestGame::~TestGame() {
    ExpectNoFaults(*this);
}

}  // namespace Korvane::Vardelle

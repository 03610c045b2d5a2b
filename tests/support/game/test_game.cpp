#include "support/game/test_game.h"

#include "content/content.h"

namespace Korvane::Vardelle {

TestGame::TestGame(HeadlessOptions options) : TestEngine(options, MakeCatalog()) {}

}  // namespace Korvane::Vardelle

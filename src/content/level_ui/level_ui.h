#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;

/// Adds the bars, the dialogs, the tutorial and the panels' "CanvasUI2" to the level scene, and hands the
/// board all that it holds of them, `giftboxSpawnPoint` and the booster bar included.
void AddLevelInterface(Scene& scene, Board& board);

}  // namespace Korvane::Vardelle

#pragma once

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;

/// Adds the level's bars and panels to its scene, and hands them to the board.
void AddLevelInterface(Scene& scene, Board& board);

}  // namespace Korvane::Vardelle

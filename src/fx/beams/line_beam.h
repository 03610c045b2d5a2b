#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;

enum class Line { Row, Column };

/// Shows the beam of a line blast that starts at a world position, in one of the pieces' colours. It ends
/// at the edges of the board.
void ShowLineBeam(const Board& board, Vec3 position, Line line, int color);

}  // namespace Korvane::Vardelle

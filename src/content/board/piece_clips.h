#pragma once

namespace Korvane::Vardelle {

class Board;

/// Gives the board the clips that its pieces play.
void SetPieceClips(Board& board);

}  // namespace Korvane::Vardelle

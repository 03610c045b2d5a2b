#pragma once

#include <vector>

#include "shell/prelude.h"

// Where a jellyfish flies: to a cell that serves one of the level's open targets, or else to a plain piece.
namespace Korvane::Vardelle {

class Board;
class Node;

/// The cells that are free to be a destination.
std::vector<Ref<Node>> GetButterflyCandidates(const Board& board);

/// A destination, given those cells; or an empty handle. For cats and bears it may be none of `list`.
Ref<Node> GetButterflyTarget(const Board& board, const std::vector<Ref<Node>>& list);

}  // namespace Korvane::Vardelle

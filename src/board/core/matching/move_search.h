#pragma once

#include <vector>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;
class Item;

/// Searches for a move that the player could make. Each gives the pieces that show the first one it
/// finds, or none. They go by fixed patterns: a move may be missed, but what they find can be played.
namespace MoveSearch {

/// A special that can be set off, or a piece that one swap brings into a line or a square.
std::vector<Ref<Item>> FindHintItems(const Board& board);

/// Only swaps into a line, searched column by column.
std::vector<Ref<Item>> GetHintByColor(const Board& board);

/// A rainbow and a neighbour that it can be swapped with.
std::vector<Ref<Item>> GetHintByRainbow(const Board& board);

/// A line breaker or a bomb that can be set off.
std::vector<Ref<Item>> GetHintByColRowBomb(const Board& board);

}  // namespace MoveSearch
}  // namespace Korvane::Vardelle

#pragma once

#include <functional>
#include <vector>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;
class Item;

using PieceTest = std::function<bool(const Item&)>;

/// The board's pieces that pass the test, in cell order.
std::vector<Ref<Item>> PiecesWhere(const Board& board, const PieceTest& passes);

/// Up to `count` of them, drawn at random.
std::vector<Ref<Item>> DrawPieces(const Board& board, int count, const PieceTest& passes);

/// One of them at random, or an empty handle.
Ref<Item> DrawPiece(const Board& board, const PieceTest& passes);

/// A plain cookie that no covering hides.
bool IsOpenCookie(const Item& piece);

/// It is falling, being swapped or being destroyed.
bool IsInMotion(const Item& piece);

/// It is not moving, and no match or effect has a claim on it.
bool IsAtRest(const Item& piece);

}  // namespace Korvane::Vardelle

/*
 * Selects pieces by a caller's test: one pass over the cells gathers those that qualify, and the
 * random draws work on that separate list, so the board's own order is left alone.
 */
#include "board/core/piece_choice.h"

#include "board/board.h"
#include "engine/core/random.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {

std::vector<Ref<Item>> PiecesWhere(const Board& board, const PieceTest& passes) {
    std::vector<Ref<Item>> pieces;
    for (const Ref<Node>& node : board.nodes) {
        if (node->item && passes(*node->item)) pieces.push_back(node->item);
    }
    return pieces;
}

std::vector<Ref<Item>> DrawPieces(const Board& board, int count, const PieceTest& passes) {
    std::vector<Ref<Item>> pieces = PiecesWhere(board, passes);
    PlayRandom().Shuffle(pieces);
    // Asking for 8 when 5 qualify gives 5, and a negative count gives none.
    pieces.resize(std::clamp(count, 0, static_cast<int>(pieces.size())));
    return pieces;
}

Ref<Item> DrawPiece(const Board& board, const PieceTest& passes) {
    const std::vector<Ref<Item>> pieces = PiecesWhere(board, passes);
    return pieces.empty() ? nullptr : PlayRandom().Pick(pieces);
}

bool IsOpenCookie(const Item& piece) {
    return piece.IsCookie() && !piece.node->HasUpperSymbol();
}

bool IsInMotion(const Item& piece) {
    return piece.dropping || piece.swapping || piece.destroying;
}

bool IsAtRest(const Item& piece) {
    // This is stricter than the opposite of IsInMotion: a piece marked toBeDestroy, or with a next
    // type set, is neither in motion nor at rest.
    const bool claimed = piece.destroying || piece.toBeDestroy || piece.disableMatch || piece.isSecondBomb ||
                         piece.next != ItemType::None;
    return !claimed && !piece.dropping && !piece.swapping;
}

}  // namespace Korvane::Vardelle

/*
 * Estimates what a move is worth from the board as it stands, without playing it out. WorthOf
 * gathers the cells that the move strikes and those beside its matches, then prices the struck
 * ones with WorthOfBlow and the others with WorthOfNudge. The cells are kept in sets, so one that
 * is hit twice counts once. Blasts start from the swapped and matched pieces; specials that a
 * blast reaches are not followed further.
 */
#include "playtest/players/move_worth.h"

#include <algorithm>
#include <set>

#include "board/board.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using Cells = std::set<Ref<Node>>;
using MatchUtil::MatchType;

constexpr float kAnyPiece = 0.2f;
/// For each row down: low matches shake more of the board.
constexpr float kDepth = 0.03f;
constexpr float kObstacle = 2;
constexpr float kWantedPiece = 3;
constexpr float kWantedLayer = 5;
/// Divided by the moves that are left before it ends the level.
constexpr float kDanger = 60;
constexpr float kJellyfishFlight = 4;
/// A special that is fired alone can no longer be half of a pair.
constexpr float kSpecialSpent = 2;
constexpr float kWantedSpecial = 12;

bool Wants(const Board& board, GameTargetType type) {
    return std::ranges::any_of(board.Level().gameTargetData, [type](const GameTarget& target) {
        // A target with no amount left to reach makes nothing wanted.
        return target.type == type && target.amount > 0;
    });
}

// The bonus can turn the order round: a wanted Line is worth 6 + 12 = 18, more than a Same that is
// not wanted at 16.
float WorthOfSpecial(const Board& board, MatchType shape) {
    const auto ifWanted = [&board](GameTargetType type) { return Wants(board, type) ? kWantedSpecial : 0; };
    switch (shape) {
        case MatchType::Same: return 16 + ifWanted(GameTargetType::Same);
        case MatchType::Bomb: return 9 + ifWanted(GameTargetType::Bomb);
        case MatchType::Line: return 6 + ifWanted(GameTargetType::Line);
        case MatchType::Butterfly: return 5;
        default: return 0;
    }
}

/// The worth of a blow from beside it.
float WorthOfNudge(const Node& node) {
    if (node.covering || !node.item) return 0;
    // Oil is judged before the piece, so what lies in an oiled cell adds nothing here.
    if (node.oil) return Wants(*node.board, GameTargetType::Oil) ? kWantedLayer : kObstacle;

    const Item& item = *node.item;
    // A piece that can be matched gains nothing from a blow beside it; WorthOfBlow counts it when
    // it is struck itself.
    if (item.IsFireflyBox() || node.board->CanBeCollect(item)) return item.Matchable() ? 0 : kWantedLayer;
    const bool obstacle = item.IsStone() || item.IsCoconut() || item.IsChocolate() ||
                          item.IsMoveStaticStone() || item.IsFactory() ||
                          (item.GetSymbolBase() && item.Destroyable());
    return obstacle ? kObstacle : 0;
}

/// Clearing a cell lets the cats and monsters above it sink.
float WorthOfSinking(const Node& node) {
    float worth = 0;
    // Goes up to the top of the column, past cells without a piece.
    for (Ref<Node> above = node.TopNeighbor(); above; above = above->TopNeighbor()) {
        if (!above->item) continue;
        if (above->item->IsCollectable()) worth += kWantedLayer;
        // Falls with the square of the row counted from 1: a monster at `i` = 1 adds 60 / 4 = 15,
        // one at `i` = 4 adds 60 / 25 = 2.4.
        if (above->item->IsMonster()) worth += kDanger / static_cast<float>((above->i + 1) * (above->i + 1));
    }
    return worth;
}

float WorthOfBlow(const Node& node, bool carriesCarpet) {
    if (node.covering || !node.CanStoreItem()) return 0;
    const Board& board = *node.board;
    // A lock ends the count: neither the piece nor the jelly in its cell adds to the worth.
    if (node.lockScript) return Wants(board, GameTargetType::Lock) ? kWantedLayer : kObstacle;

    // Jelly and new carpet in one cell count as a single layer.
    float worth = node.jelly || (carriesCarpet && !node.footcloth) ? kWantedLayer : 0;
    if (!node.item) return worth;

    const Item& item = *node.item;
    // With 3 left on its number a time bomb adds 60 / 3 = 20. The lower bound of 1 prevents a
    // division by zero.
    if (item.IsTimebomb()) worth += kDanger / static_cast<float>(std::max(item.timebombNumber, 1));
    if (item.movableOil || item.IsHardStone()) worth += kObstacle;
    if (item.Matchable() && board.CanBeCollect(item)) worth += kWantedPiece;
    if (item.Matchable()) worth += kAnyPiece + kDepth * static_cast<float>(node.i) + WorthOfSinking(node);
    // A direct blow also earns what a blow from the side would, which is how struck obstacles get
    // their worth.
    return worth + (item.IsCollectable() ? 0 : WorthOfNudge(node));
}

void Add(Cells& cells, const std::vector<Ref<Node>>& more) {
    cells.insert(more.begin(), more.end());
}

/// Adds the cells that `special` clears when it goes off at `centre`.
void AddBlast(Cells& cells, const Item& special, const Node& centre) {
    const Board& board = *centre.board;
    // The tests do not exclude each other, so a type that passes several clears all of those
    // cells.
    if (IsRomBreaker(special.type)) Add(cells, board.GetRowNodes(centre.i));
    if (IsColumnBreaker(special.type)) Add(cells, board.GetColumnNodes(centre.j));
    if (special.IsBombBreaker()) Add(cells, board.GetAroundNodes(centre));
    if (special.IsButterfly()) Add(cells, board.GetDiamondNodes(centre, 1));
}

void AddColor(Cells& cells, const Board& board, int color) {
    for (const Ref<Item>& item : board.GetListItem()) {
        if (item->color == color && item->Matchable()) cells.insert(item->node);
    }
}

/// Adds what the specials among the two swapped pieces clear. Gives what that is worth beyond the cells.
float AddSpecials(Cells& cells, const Node& from, const Node& to) {
    // Both cells must hold a piece. A tap gives the same node twice, so `moved` and `other` are
    // then one piece.
    const Item& moved = *from.item;
    const Item& other = *to.item;
    if (&from != &to && moved.IsBreaker() && other.IsBreaker()) {
        const bool rainbow = moved.IsCookieRainbow() || other.IsCookieRainbow();
        // The effect of a pair is approximated by a diamond round the target cell, with a reach of
        // 8 when a rainbow takes part and 3 otherwise. Nothing is taken off for spending them.
        Add(cells, to.board->GetDiamondNodes(to, rainbow ? 8 : 3));
        return 0;
    }
    if (moved.IsCookieRainbow() || other.IsCookieRainbow()) {
        AddColor(cells, *to.board, moved.IsCookieRainbow() ? other.color : moved.color);
        return -kSpecialSpent;
    }
    if (!moved.IsBreaker() && !other.IsBreaker()) return 0;

    const Item& special = moved.IsBreaker() ? moved : other;
    // The special goes off where the swap puts it: the moved one at `to`, the other at `from`.
    AddBlast(cells, special, moved.IsBreaker() ? to : from);
    return (special.IsButterfly() ? kJellyfishFlight : 0) - kSpecialSpent;
}

}  // namespace

float WorthOf(const Board& board, const Move& move) {
    const auto nodeAt = [&board](CellCoord cell) { return board.GetNode(cell); };
    Cells struck;
    Cells nudged;
    float worth = AddSpecials(struck, *nodeAt(move.from), *nodeAt(move.to));

    for (const MatchUtil::MatchResult& shape : move.shapes) {
        worth += WorthOfSpecial(board, shape.matchType);
        for (const auto* points : {&shape.matchedPoints, &shape.matchedExpandPoints}) {
            for (const CellCoord cell : *points) {
                const Ref<Node> node = nodeAt(cell);
                struck.insert(node);
                // A special within the match goes off too, from its own cell.
                AddBlast(struck, *node->item, *node);
                Add(nudged, board.GetDiamondNodes(*node, 1));
            }
        }
    }

    // Needs the full set of struck cells: one with carpet among them is enough to spread it to all
    // the others.
    const bool carriesCarpet =
        Wants(board, GameTargetType::Footcloth) &&
        std::ranges::any_of(struck, [](Ref<Node> node) { return node->footcloth != nullptr; });
    for (const Ref<Node>& node : struck) worth += WorthOfBlow(*node, carriesCarpet);
    for (const Ref<Node>& node : nudged) {
        // Struck cells already include the worth of a nudge, so counting them again would double
        // it.
        if (!struck.contains(node) && !(node->item && node->item->IsCollectable())) {
            worth += WorthOfNudge(*node);
        }
    }
    return worth;
}

}  // namespace Korvane::Vardelle::Playtest

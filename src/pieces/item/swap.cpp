/*
 * Carries a drag on a piece through to a finished or undone swap, and a click on a special to its
 * blast. SwapDirection checks the drag and both pieces, Swap slides the two objects while their
 * cells stay as they were, and OnCompleteSwap exchanges the cells and asks the board for a match
 * search. SwapActionDelayProcess acts on the outcome: it applies the pair's effects or sends both
 * back. The dragged piece alone holds swapItem, which links these steps until Reset clears it.
 */
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "pieces/item/pair_rules.h"
#include "pieces/tuning/eliminate_parameters.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kSwapBackSeconds = 0.125f;

/// The cell that a drag points at, or none behind a wall or on an exact diagonal.
Ref<Node> NeighborTowards(const Node& cell, Vec3 drag) {
    // The longer axis decides, so a drag of (0.3, -0.1) points right.
    if (std::abs(drag.x) > std::abs(drag.y)) {
        if (drag.x < 0) return cell.leftBar ? nullptr : cell.leftNeighbor();
        return cell.rightBar ? nullptr : cell.RightNeighbor();
    }
    if (std::abs(drag.x) < std::abs(drag.y)) {
        if (drag.y < 0) return cell.bottomBar ? nullptr : cell.BottomNeighbor();
        return cell.topBar ? nullptr : cell.TopNeighbor();
    }
    return nullptr;
}

// Accepts a null cell and an empty one, so a caller may pass a neighbour unchecked and use its
// item once this is true.
bool HoldsMovablePiece(Ref<Node> cell) {
    return cell && cell->item && cell->item->Movable();
}

bool MayChangePlaces(const Item& a, const Item& b) {
    if (a.IsMonster() && b.IsMonster()) return false;
    return !(a.IsCollectable() && b.IsCookieRainbow()) && !(b.IsCollectable() && a.IsCookieRainbow());
}

bool IsTutorialPoint(const Board& board, const Node& cell) {
    return Holds(board.Level().helpPointsList, cell.Coord());
}

/// Whether the piece in `top`, or one that it rests on, is dying or about to fall.
bool IsStackGivingWay(const Board& board, const Node& top) {
    // The walk starts at the cell itself and goes down, passing through empty cells.
    Ref<const Node> cell = top;
    // Portals can lead the walk in a circle.
    for (std::size_t step = 0; step < board.nodes.size(); ++step) {
        if (const Ref<Item> piece = cell->item) {
            // A piece that is held in place carries all above it, so nothing further down matters.
            if (cell->HasUpperSymbol() || !piece->Movable()) return false;
            if (piece->destroying || piece->GetNextNodeContainer()) return true;
        }
        // With multiFromTo set, only the top cell is judged.
        if (board.multiFromTo) return false;

        // A portal's exit takes precedence over the cell below.
        const Ref<Node>* exit = board.fromToNodeDict.Find(board.GetNode(cell->i, cell->j));
        cell = exit ? *exit : cell->BottomNeighbor();
        if (!cell || (!exit && !cell->CanStoreItem())) return false;
    }
    return false;
}

// The target is a world position, so it holds whichever cell is the piece's parent: the old one in
// Swap, the restored one in SwapBack.
Tween& SlideTo(Item& piece, const Node& cell, float seconds, Ease ease) {
    return TweenMove(piece.Object(), cell.Object().ToWorld(Item::kRestPosition), seconds).SetEase(ease);
}

}  // namespace

Vec3 Item::GetMousePosition() {
    return Camera::Main()->ScreenToWorld(Input().PointerPosition());
}

bool Item::IsBusy() const {
    const std::vector<Ref<Item>>& onRoad = GetBoard().roadMoveItemList;
    return dropping || destroying || swapping || prepareToMove || toBeDestroy || lastDropDownTimer > 0 ||
           std::ranges::find(onRoad, this, &Ref<Item>::Get) != onRoad.end();
}

// The walk down the stack comes last, after the cheaper checks on the piece itself.
bool Item::CanSwap() const {
    if (disableSwap || isSecondBomb || IsMoveStaticStone() || IsBusy() || node->HasUpperSymbol()) {
        return false;
    }
    return !IsStackGivingWay(GetBoard(), *node);
}

// True when none of the four neighbours holds a movable piece. Walls are not considered here.
bool Item::CanSingleClick() const {
    const Ref<Node> neighbors[] = {node->BottomNeighbor(), node->leftNeighbor(), node->TopNeighbor(),
                                   node->RightNeighbor()};
    return std::ranges::none_of(neighbors, HoldsMovablePiece);
}

void Item::OnClick() {
    // IsBreaker includes the rainbow, so the rainbow has to be ruled out separately.
    if (!IsBreaker() || IsCookieRainbow()) return;
    // None of these would go off, or not by this click, so no move is spent on them.
    if (isSecondBomb || destroying || swapping || node->HasUpperSymbol()) return;

    SetToSecondBomb();
    Board& board = GetBoard();
    board.StopHintAnimation();
    board.canRoadMove = true;
    board.SetMoveLeft(board.MoveLeft() - 1);
    board.UpdateTimebomb();
    Destroy(false, true);
}

void Item::SwapDirection(Vec3 delta) {
    // A drag that is still too short leaves the state alone, without a Reset, so it can grow. At a
    // distance of 0.25 a drag of exactly 0.25 does nothing, while (0.3, 0.1), about 0.32 long,
    // goes on.
    if (glm::length(delta) <= EliminateParameters::Instance().swapValidDistance) return;

    // Much can happen between the press and the end of a slow drag, so this piece is asked again too.
    Board& board = GetBoard();
    const Ref<Node> neighborNode = NeighborTowards(*node, delta);
    // HoldsMovablePiece has to stand before the partner's CanSwap, as it guards against a missing
    // cell or item.
    const bool ready = board.state == GameState::WaitUserSwap && board.MoveLeft() > 0 && Movable() &&
                       CanSwap() && HoldsMovablePiece(neighborNode) && neighborNode->item->CanSwap();
    if (!ready) return Reset();

    Item& partner = *neighborNode->item;
    // During the tutorial the target cell alone decides, and MayChangePlaces is not asked.
    const bool allowed =
        board.inNewbieHelp ? IsTutorialPoint(board, *neighborNode) : MayChangePlaces(*this, partner);
    if (!allowed) return Reset();

    if (board.inNewbieHelp) board.EndNewbieHelp();
    Swap(partner);
}

void Item::Swap(Item& partner) {
    Board& board = GetBoard();
    board.StopHintAnimation();
    board.swapLock = true;
    swapItem = partner;
    // Both pieces are marked, so IsBusy keeps either from entering another swap meanwhile.
    for (Item* piece : {this, &partner}) {
        piece->swapping = true;
        if (piece->mAnimation) piece->AnimationCrossFade("Idle", 0);
    }

    // The partner's tween is made first, so that both have arrived when this one's completes.
    const EliminateParameters& tuning = EliminateParameters::Instance();
    SlideTo(partner, *node, tuning.swapTime, tuning.swapEase);
    SlideTo(*this, *partner.node, tuning.swapTime, tuning.swapEase).OnComplete(this, &Item::OnCompleteSwap);
}

void Item::OnCompleteSwap() {
    // A blast may have broken one of the two up on the way.
    if (!HoldsItsCell() || !swapItem || !swapItem->HoldsItsCell()) return OnCompleteSwapBack();

    // The cells must change hands before the match search is requested, or it would see the old
    // layout.
    SwapItem();
    Board& board = GetBoard();
    board.SetLastSwapItems(this, swapItem);
    board.SetNeedFindMatches(true);
}

// Its own inverse: a second call with the same partner restores both cells, which is how SwapBack
// undoes the first. The nodes are exchanged first, and each cell's item and each object's parent
// then follow from them.
void Item::SwapItem() {
    if (!swapItem) return;
    std::swap(node, swapItem->node);
    for (Item* piece : {this, swapItem.Get()}) {
        piece->node->item = piece;
        piece->Object().SetParent(piece->node->Object());
    }
}

void Item::SwapActionDelayProcess(bool special, bool findedMatchs) {
    if (!swapItem) return Reset();
    if (!special && !findedMatchs) {
        // If either piece has been barred from swapping by now, both stay in their new cells.
        if (disableSwap || swapItem->disableSwap) return Reset();
        return SwapBack();
    }

    GetBoard().canRoadMove = true;
    PairRules::FootclothSpreadBySwitch(*node, *swapItem->node);
    node->SetCombineType();
    swapItem->node->SetCombineType();
    if (special) PairRules::SetOff(*this, *swapItem);
    // Comes last, since it clears the swapItem that the lines above use.
    Reset();
}

void Item::SwapBack() {
    AudioManager::Instance().PlaySoundNoSwap();
    AnimatorStopPlayback();
    swapItem->AnimatorStopPlayback();
    Log::Info("SwapItemBack()");
    // The cells are restored first, so that the slides below aim at the original places. Both
    // pieces stay marked as swapping until the slide ends.
    SwapItem();
    SlideTo(*swapItem, *swapItem->node, kSwapBackSeconds, Ease::InOutSine);
    SlideTo(*this, *node, kSwapBackSeconds, Ease::InOutSine).OnComplete(this, &Item::OnCompleteSwapBack);
}

// Ends a slide back, and also a swap whose pair was broken up on the way. Positions are set
// outright, as in the second case no tween has led home. The partner has to be placed before Reset
// drops it.
void Item::OnCompleteSwapBack() {
    Object().SetLocalPosition(kRestPosition);
    if (swapItem) swapItem->Object().SetLocalPosition(kRestPosition);
    Reset();
    GetBoard().swapLock = false;
}

void Item::Reset() {
    swapping = drag = false;
    if (!swapItem) return;
    swapItem->swapping = false;
    // The partner stays known as bigCrossSwapItem after the link is cut. A Reset without a partner
    // returns earlier and keeps the previous one.
    bigCrossSwapItem = std::exchange(swapItem, nullptr);
}

}  // namespace Korvane::Vardelle

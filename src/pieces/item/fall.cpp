/*
 * Moves pieces down the board cell by cell. A piece takes over its new cell at the start of a
 * step, so `node` runs ahead of the object and `targetPosition` says where the object is heading.
 * UpdateDrop drives each frame: StepFall moves the piece, OnCellReached picks the next cell or
 * ends the fall, and CloseLastGap eases it in before Land. A trip through a portal has two halves,
 * sinking out of the entry cell and then coming in from above the exit.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include "board/board.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/renderers/mask.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_move_config.h"

namespace Korvane::Vardelle {
namespace {

/// A slow frame slows the fall down rather than skip a cell.
constexpr float kLongestFallStep = 0.05f;
constexpr float itemArriveDistance = 0.05f;
// Without this floor, braking could bring the speed to 0 just short of the target, and the piece
// would never land.
constexpr float kSlowestApproach = 0.2f;
/// For how long after a landing the piece refuses a swap.
constexpr float kNoSwapSeconds = 0.05f;

float FallDelta() {
    return std::min(Time::Delta(), kLongestFallStep);
}

// Speed lost in this frame. The frame's length is not capped here as it is in FallDelta, so the
// callers keep the result from going below their own floor.
float Braking() {
    return Time::Delta() * EliminateMoveConfig::Instance().fallSpeedAcceleration;
}

/// Where the portal in `cell` leads, in order of preference. Empty when there is none.
std::span<const Ref<Node>> PortalExits(const Board& board, Ref<Node> cell) {
    // With `multiFromTo` on, the single exits are not looked at. The span points into the board's
    // own tables, so use it before they change.
    if (board.multiFromTo) {
        if (const auto* exits = board.dictMultipleNodeFromTo.Find(cell)) return *exits;
    } else if (const Ref<Node>* exit = board.fromToNodeDict.Find(cell)) {
        return {exit, 1};
    }
    return {};
}

bool CheckNextNode(const Node& from, Ref<Node> to) {
    return to && !to->inBreakerDestroying && !to->HasUpperSymbol() && to->CanFillDown(from);
}

/// Whether walls leave a way round the corner between a cell and the one diagonally below it. The two flags
/// are the walls on the sides that face each other.
bool CornerIsOpen(const Node& from, bool fromSideBar, const Node& to, bool toSideBar) {
    // There are two ways round: sideways then down, which needs `fromSideBar` and `to.topBar`
    // clear, or down then sideways, which needs `from.bottomBar` and `toSideBar` clear. One open
    // way is enough. With walls only at `fromSideBar` and `to.topBar`, the second way is left and
    // the result is true.
    if (to.topBar && toSideBar) return false;
    return from.bottomBar ? !fromSideBar && !to.topBar : !(fromSideBar && toSideBar);
}

bool AreDiagonal(const Node& a, const Node& b) {
    return std::abs(a.i - b.i) == 1 && std::abs(a.j - b.j) == 1;
}

}  // namespace

// Picks the cell to fall into without moving anything: first a free portal exit, then straight
// down, then down left, then down right. Null means that the piece stays.
Ref<Node> Item::GetNextNodeContainer() const {
    const Node& cell = *node;
    if (disableFilldown || cell.HasUpperSymbol()) return nullptr;

    for (const Ref<Node> exit : PortalExits(GetBoard(), node)) {
        // Each portal takes a piece once per count of moves left, so it cannot circle through
        // portals for ever. It may still fall to an ordinary neighbour.
        if (HasJustTakenPortal()) break;
        if (exit && !exit->item && exit->CanStoreItem() && !exit->inBreakerDestroying) return exit;
    }

    const Ref<Node> below = cell.BottomNeighbor();
    if (CheckNextNode(cell, below) && !below->topBar) return below;
    const Ref<Node> left = cell.BottomLeftNeighbor();
    if (CheckNextNode(cell, left) && CornerIsOpen(cell, cell.leftBar, *left, left->rightBar)) return left;
    const Ref<Node> right = cell.BottomRightNeighbor();
    if (CheckNextNode(cell, right) && CornerIsOpen(cell, cell.rightBar, *right, right->leftBar)) return right;
    return nullptr;
}

// An entry goes stale by itself as soon as the count of moves left changes.
bool Item::HasJustTakenPortal() const {
    const int* movesLeftThen = portalsTaken.Find(node);
    return movesLeftThen && *movesLeftThen == GetBoard().MoveLeft();
}

bool Item::FillDown() {
    if (swapping || dropping || node->inBreakerDestroying) return false;
    const Ref<Node> below = node->BottomNeighbor();
    // The cell below may be about to come free, so the piece waits rather than slip off to the
    // side.
    if (below && below->item && below->item->destroying) return false;

    const Ref<Node> nextCell = GetNextNodeContainer();
    if (!nextCell) return false;
    FallInto(*nextCell);
    StartFall();
    return true;
}

// Needs `node` to be set already, as the way in is measured from that cell.
void Item::Generating() {
    ComeInFromAbove();
    StartFall();
}

void Item::ComeInFromAbove() {
    const float cellSize = GetBoard().nodeSize;
    const Vec3 home = node->Object().ToWorld(kRestPosition);
    // The object is placed before the target is set, because SetTargetPosition copies the object's
    // z.
    Object().SetPosition(home + Vec3{0, cellSize, 0});
    SetTargetPosition(home);

    Rect& shown = Object().GetOrAdd<Mask>().area;
    // Opening the whole area first drops the lower edge that LeaveThroughPortal set at the entry.
    // With a cell size of 1 and home at y 0, the piece then starts at y 1 and shows only below
    // 0.5.
    shown = Mask::kEverywhere;
    shown.max.y = home.y + cellSize / 2;
}

// `node` must still be the entry cell here. The piece sinks by a whole cell while the mask hides
// what passes the entry's lower edge.
void Item::LeaveThroughPortal() {
    const float cellSize = GetBoard().nodeSize;
    const Vec3 entry = node->Object().Position();
    SetTargetPosition(entry - Vec3{0, cellSize, 0});
    Object().GetOrAdd<Mask>().area.min.y = entry.y - cellSize / 2;
}

void Item::StartFall() {
    const EliminateMoveConfig& motion = EliminateMoveConfig::Instance();
    dropping = true;
    speed = motion.fallStartSpeed;
    accelerate = motion.gravity;

    std::vector<Ref<Item>>& falling = GetBoard().DroppingItemList;
    if (!Holds(falling, Ref<Item>{this})) falling.emplace_back(this);
}

void Item::FallInto(Node& cell) {
    const auto exits = PortalExits(GetBoard(), node);
    // Judged by the exits of the old cell, so this has to be settled before AttachTo changes
    // `node`.
    exitTheFromNode = Holds(exits, Ref<Node>{cell});
    if (exitTheFromNode) {
        portalsTaken[node] = GetBoard().MoveLeft();
        LeaveThroughPortal();
    } else {
        SetTargetPosition(cell.Object().Position());
    }
    AttachTo(cell);
}

void Item::AttachTo(Node& cell) {
    // On a road the next piece may already have taken the old cell.
    if (HoldsItsCell()) node->item = nullptr;
    Object().SetParent(cell.Object());
    node = cell;
    cell.item = this;
}

void Item::UpdateDrop() {
    if (swapping || !dropping) return;
    if (inFallEnd) return CloseLastGap();
    if (StepFall()) OnCellReached();
}

bool Item::StepFall() {
    const EliminateMoveConfig& motion = EliminateMoveConfig::Instance();
    const float delta = FallDelta();
    // A diagonal step is slowed. The clamp below keeps the speed from turning negative.
    if (lastDropFromNode && AreDiagonal(*lastDropFromNode, *node)) speed -= Braking();
    accelerate += delta * motion.gravityAccelerate;
    speed = std::clamp(speed + delta * accelerate, 0.0f, motion.fallMaxSpeed);

    const float gap = glm::distance(Object().Position(), targetPosition);
    // The step is v·t + a·t²/2. With speed 4, acceleration 10 and a frame of 0.05, that is 0.2 +
    // 0.0125 = 0.2125.
    const bool arrived = !AdvanceShortOfTarget(delta * speed + 0.5f * accelerate * delta * delta);
    // `gap` was measured before this frame's move, so a piece that began the frame within 0.05 of
    // its target counts as arrived.
    return arrived || gap <= itemArriveDistance;
}

void Item::OnCellReached() {
    const Ref<Node> nextCell = GetNextNodeContainer();
    // The piece has sunk out of sight and already belongs to the exit cell, so it is set above
    // that cell. If there is a further cell, FallInto replaces the target and the piece falls on
    // without stopping.
    if (std::exchange(exitTheFromNode, false)) {
        ComeInFromAbove();
        if (nextCell) FallInto(*nextCell);
        return;
    }

    if (nextCell) {
        lastDropFromNode = node;
        FallInto(*nextCell);
        // Uses the rest of the frame to keep the fall smooth. The result can be ignored: if the
        // target is within reach the piece stays put, and the next StepFall sees the arrival.
        AdvanceShortOfTarget(speed * FallDelta());
        return;
    }

    AnimationCrossFade("FallFinished", 0);
    // With `multiFromTo` on, the piece snaps into place without the slow last stretch.
    if (GetBoard().multiFromTo) return Land();
    inFallEnd = true;
}

void Item::CloseLastGap() {
    speed = std::max(kSlowestApproach, speed - Braking());
    if (AdvanceShortOfTarget(speed * FallDelta())) return;
    GetBoard().ResetHintProcessTimer();
    Land();
}

void Item::Land() {
    inFallEnd = dropping = false;
    lastDropDownTimer = kNoSwapSeconds;
    if (const Ref<Mask> mask = Object().Get<Mask>()) mask->area = Mask::kEverywhere;
    // AdvanceShortOfTarget never puts the piece on the target itself, so the last bit is closed
    // here.
    Object().SetLocalPosition(kRestPosition);

    Board& board = GetBoard();
    std::erase(board.DroppingItemList, Ref<Item>{this});
    board.SetNeedFindMatches(true);
}

// Keeps the object's own z, so that distances to the target are measured in the plane of the
// board.
void Item::SetTargetPosition(Vec3 position) {
    targetPosition = {position.x, position.y, Object().Position().z};
}

// Returns false, without moving, when the step would reach the target, and leaves the arrival to
// the caller. The exact comparison relies on MoveTowards giving back the target itself once it is
// in reach.
bool Item::AdvanceShortOfTarget(float distance) {
    const Vec3 position = MoveTowards(Object().Position(), targetPosition, distance);
    if (position == targetPosition) return false;
    Object().SetPosition(position);
    return true;
}

}  // namespace Korvane::Vardelle

// A butterfly clears the cells around it and sends jellyfish, which strike where they land.

#include <span>

#include "board/board.h"
#include "board/specials/jellyfish_targets.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/bezier_util.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

constexpr CellCoord kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
// Offsets are row first, then column, and leave out the butterfly's own cell.
constexpr CellCoord kAllAround[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

constexpr int kJellyfishOfAPair = 3;
/// With fewer cells than this to choose from, each of them gets a jellyfish.
constexpr int kFewestToChooseFrom = 3;

constexpr float kNearestDepth = -19;
constexpr float kFarthestDepth = -15;
constexpr int kPathSegments = 50;
constexpr float kPathBendAt = 0.5f;
constexpr PathStyle kFlight{.speed = 5, .forward = Vec2{-1, 0}, .lookAhead = 0.2f};

/// From a landing until the jellyfish is gone, and until its cell is free again.
constexpr float kLingerSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.4f;

// Offsets that lead off the board or to an empty cell are skipped. The effect plays at the
// butterfly even if nothing was hit.
void DestroyNeighbors(const Item& butterfly, std::span<const CellCoord> offsets, std::string_view effect) {
    for (const CellCoord offset : offsets) {
        const Ref<Node> cell = butterfly.node->Neighbor(offset.row, offset.column);
        if (cell && cell->item) cell->item->Destroy(false, false);
    }
    ParticleManager::Instance().SpawnParticle(effect, butterfly.Object().Position());
}

/// A reserved piece waits where it is for its jellyfish.
void SetReserved(Ref<Item> piece, bool reserved) {
    // The three flags are set and cleared as one. A cell that was chosen for its jelly alone has
    // no piece, and then nothing happens.
    if (piece) piece->disableDestroy = piece->disableFilldown = piece->disableMatch = reserved;
}

Ref<SceneObject> MakeJellyfish(int color) {
    const Ref<SceneObject> jellyfish = Instantiate(Configure::SpineJellyfish);
    // In front of the bursts that it flies through.
    jellyfish->SetLayer(RenderLayer::FX);
    jellyfish->Get<Renderer>()->sortingLayer = SortingLayer::UI;
    Skeleton& skeleton = *jellyfish->Get<Skeleton>();
    skeleton.SetSkin(Configure::GetSpineSymbolSkinName(ButterflyOf(color)));
    skeleton.Play("fly", true);

    // A child of the jellyfish, so it follows along the path, but it is put on a render layer of
    // its own below.
    const Ref<SceneObject> trail =
        ParticleManager::Instance().SpawnParticle(Configure::effect_jellyfish_trail, {}, jellyfish);
    if (trail) Util::SetLayerRecursively(*trail, RenderLayer::Default);
    return jellyfish;
}

Tween& Fly(SceneObject& jellyfish, const Node& from, const Node& to) {
    // One depth serves both ends, so a jellyfish keeps its distance from the camera plane all the
    // way, while several in flight seldom share a depth.
    const float depth = LookRandom().Range(kNearestDepth, kFarthestDepth);
    const Vec3 start{Vec2{from.Object().Position()}, depth};
    const Vec3 end{Vec2{to.Object().Position()}, depth};
    jellyfish.SetPosition(start);
    return TweenPath(jellyfish,
                     BezierUtil::GetSmoothCurvePath(start, end, kPathSegments, false, kPathBendAt, 1),
                     kFlight)
        .SetEase(Ease::InSine);
}

/// Strikes the piece that the jellyfish set out for or, when that is gone, the jelly of its cell.
void Hit(Node& destination, Ref<Item> piece, ButterflyCargo cargo, int color) {
    // Something else may have cleared the cell during the flight, and then the landing has no
    // effect.
    if (!piece && !destination.jelly) return;
    if (cargo == ButterflyCargo::Nothing) {
        if (!piece) return destination.JellyExplode();
        piece->Destroy(false, true);
        return piece->OnHit();
    }

    // The blast would pass over the very piece that was reserved for it.
    if (piece) piece->disableDestroy = false;
    // With the piece still there, the blast starts from the cell where it stands now, otherwise
    // from the cell that was aimed at.
    Node& cell = piece ? *piece->node : destination;
    cell.board->inButterflyCombineDestroy = true;
    if (cargo == ButterflyCargo::Bomb) cell.BombDestory(1);
    if (cargo == ButterflyCargo::ColumnBreaker) cell.ColumnDestroyInSelfPosition(color);
    if (cargo == ButterflyCargo::RowBreaker) cell.RowDestroyInSelfPosition(color);
}

std::vector<Ref<Node>> ReserveDestinations(Board& board, int count) {
    std::vector<Ref<Node>> candidates = GetButterflyCandidates(board);
    // Here `count` is ignored: a single butterfly with two candidates sends two jellyfish.
    if (std::ssize(candidates) < kFewestToChooseFrom) return candidates;

    std::vector<Ref<Node>> destinations;
    while (std::ssize(destinations) < count) {
        const Ref<Node> cell = GetButterflyTarget(board, candidates);
        // No open target or no fitting cell: the caller gets fewer destinations than it asked for,
        // perhaps none.
        if (!cell) break;
        SetReserved(cell->item, true);
        board.butterflyTargetNodes.insert(cell);
        destinations.push_back(cell);
        // For a chocolate target GetButterflyTarget does not consult butterflyTargetNodes, so this
        // removal is what stops one call from choosing the same cell twice. A cell chosen for a
        // cat or a bear may not be in the list, and then butterflyTargetNodes does that work.
        std::erase(candidates, cell);
    }
    return destinations;
}

// Undoes the claims on the cell and the piece, a moment after the strike. The piece has often been
// destroyed by then, hence the checks. FlightEnded must run once for each FlightStarted.
void ReleaseDestination(Board& board, Ref<Node> destination, Ref<Item> piece) {
    destination->inBreakerDestroying = false;
    destination->FootclothSpread();
    board.butterflyTargetNodes.erase(destination);
    if (piece) piece->toBeDestroy = false;
    SetReserved(piece, false);
    board.FlightEnded();
}

void SendJellyfish(const Item& butterfly, Ref<Node> destination, ButterflyCargo cargo) {
    Board& board = butterfly.GetBoard();
    // Remembered at launch. If the piece is destroyed on the way, this handle goes empty and Hit
    // turns to the jelly instead.
    const Ref<Item> piece = destination->item;
    destination->HoldForBlast();
    if (piece) {
        // Keeps GetButterflyCandidates from offering the piece to another butterfly during the
        // flight.
        board.butterflyFlyingToList.push_back(piece);
        piece->toBeDestroy = true;
    }

    // Copied now, because the butterfly may be gone when the jellyfish lands.
    const int color = butterfly.color;
    const Ref<SceneObject> jellyfish = MakeJellyfish(color);
    // Spawned to stay until told otherwise, so the landing has to destroy it.
    const Ref<SceneObject> marker = ParticleManager::Instance().SpawnParticle(
        Configure::effect_jellyfish_target, destination->Object().Position(), nullptr,
        ParticleManager::kKeep);
    board.FlightStarted();

    Fly(*jellyfish, *butterfly.node, *destination).OnComplete(&board, [=, &board] {
        Destroy(jellyfish, kLingerSeconds);
        Destroy(marker, kLingerSeconds);
        board.After(kReleaseSeconds, [=, &board] { ReleaseDestination(board, destination, piece); });
        ParticleManager::Instance().SpawnParticle(Configure::effect_jellyfish_glow,
                                                  destination->Object().Position());
        Hit(*destination, piece, cargo, color);
        // Comes after Hit, so the piece still counts as taken while the strike runs. If the strike
        // or anything earlier destroyed it, the handle is empty and this clears the empty entries
        // from the list.
        std::erase(board.butterflyFlyingToList, piece);
    });
}

}  // namespace

void Board::DestroyButterfly(Ref<Item> item, ButterflyCargo effect) {
    // Goes before the choice of destinations, so that neighbours already being destroyed are not
    // chosen.
    DestroyNeighbors(*item, kSides, Configure::effect_szx_bomb);
    for (const Ref<Node> destination : ReserveDestinations(*this, 1)) {
        SendJellyfish(*item, destination, effect);
    }
}

void Board::TwoButterflyDestroy(Ref<Item> item) {
    DestroyNeighbors(*item, kAllAround, Configure::effect_bomb_explode9);
    // The pair clears all eight cells around it but carries no special, so each landing strikes a
    // single piece or jelly.
    for (const Ref<Node> destination : ReserveDestinations(*this, kJellyfishOfAPair)) {
        SendJellyfish(*item, destination, ButterflyCargo::Nothing);
    }
}

}  // namespace Korvane::Vardelle

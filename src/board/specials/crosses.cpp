// A line breaker swapped with another clears a row and a column; with a bomb, three of each.

#include "board/board.h"
#include "fx/audio/audio_manager.h"
#include "fx/beams/effect_mix.h"
#include "fx/beams/line_beam.h"
#include "fx/effects/particle_manager.h"
#include "level/cells/game_util.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kCrossWindUpSeconds = 0.9f;
/// For how long the cross's middle stays empty once its lines have set out.
constexpr float kCrossHoldSeconds = 0.35f;

constexpr float kBigCrossWindUpSeconds = 1;
/// Between the big cross's columns and its rows, and from those until the board moves again.
constexpr float kBigCrossTurnSeconds = 0.7f;
constexpr float kBigCrossHoldSeconds = 1.5f;

/// The blast starts a frame after the swap. Should the partner be gone by then, the piece stands for both.
Ref<Item> PartnerOf(Ref<Item> piece, Ref<Item> swappedWith) {
    return swappedWith ? swappedWith : piece;
}

/// Shows the two specials mixing in place of the pieces, and disarms the partner.
void Mix(Board& board, Ref<Item> piece, Ref<Item> partner) {
    const Ref<SceneObject> effect =
        ParticleManager::Instance().SpawnParticle(Configure::effect_mixcombine, piece->Object().Position());
    if (effect) board.StartRoutine(effect->Get<EffectMix>()->PlayEffect(piece, partner));

    piece->SetTransparent();
    if (partner == piece) return;
    partner->SetTransparent();
    partner->ChangeToNormalCookie();
}

Routine CrossDestroyCoroutine(Board& board, Ref<Item> piece, Ref<Item> partner) {
    const Ref<Node> center = piece->node;
    const int columnColor = piece->color;
    const int rowColor = partner->color;
    center->HoldForBlast();
    Mix(board, piece, partner);
    co_await WaitSeconds{kCrossWindUpSeconds};

    center->ColumnDestroyInSelfPosition(columnColor);
    center->RowDestroyInSelfPosition(rowColor);
    AudioManager::Instance().PlaySound(Configure::SoundToolLine);
    co_await WaitSeconds{kCrossHoldSeconds};

    center->inBreakerDestroying = false;
    // The sweep passes over a piece that another blast has claimed, and a hidden one must not stay.
    if (partner) partner->Destroy(false, false);
}

/// Three lines side by side, of which the outer ones may lie off the board.
Routine SweepThreeLines(Board& board, CellCoord center, Line line, int color) {
    std::vector<CellCoord> starts;
    for (const int offset : {-1, 0, 1}) {
        starts.push_back(line == Line::Row ? CellCoord{center.row + offset, center.column}
                                           : CellCoord{center.row, center.column + offset});
    }

    for (const CellCoord start : starts) {
        ShowLineBeam(board, board.Object().ToWorld(GameUtil::GetNodeLocalPosition(board.Level(), start)),
                     line, color);
        const Ref<Node> cell = board.GetNode(start);
        if (cell && cell->item) cell->item->Destroy(false, true);
    }
    co_await WaitSeconds{board.breakerDestroyBeforeTime};

    for (const CellCoord start : starts) board.StartRoutine(Node::SweepForBigCross(board, line, start));
    AudioManager::Instance().PlaySound(Configure::SoundToolBombLine);
}

Routine BigCrossDestroyCoroutine(Board& board, Ref<Item> piece, Ref<Item> partner) {
    const CellCoord center = piece->node->Coord();
    const int color = piece->color;
    Mix(board, piece, partner);
    co_await WaitSeconds{kBigCrossWindUpSeconds};

    auto columns = SweepThreeLines(board, center, Line::Column, color);
    co_await columns;
    co_await WaitSeconds{kBigCrossTurnSeconds};
    auto rows = SweepThreeLines(board, center, Line::Row, color);
    co_await rows;
    board.inBigCrossTimer = kBigCrossHoldSeconds;
}

}  // namespace

void Board::CrossDestroy(Ref<Item> item1, Ref<Item> item2) {
    StartRoutine(CrossDestroyCoroutine(*this, item1, PartnerOf(item1, item2)));
}

void Board::BigCrossDestroy(Ref<Item> item, Ref<Item> item2) {
    StartRoutine(BigCrossDestroyCoroutine(*this, item, PartnerOf(item, item2)));
}

}  // namespace Korvane::Vardelle

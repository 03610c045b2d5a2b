// Whether the level goes on, is won or is lost. A timed level's clock is the frame's business.

#include <algorithm>

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/util/util.h"
#include "ui_level/dialogs/ui_out_of_move.h"

namespace Korvane::Vardelle {
namespace {

// Added to what is left, not set: after FailByMonsters the counter stands at 0 and becomes 5.
constexpr int kMovesPerPurchase = 5;
constexpr float kTimebombToOffer = 0.5f;

// A monster that has got away swells and fades.
constexpr float kEscapeScale = 5;
constexpr float kEscapeSeconds = 1;
// Slightly shorter than kEscapeSeconds, so the monster has faded out before it stops growing and
// is removed.
constexpr float kEscapeFadeSeconds = 0.9f;

// Cells above that cannot hold a piece are passed over, so the topmost usable cell counts as the
// top even below a gap in the board's shape.
bool IsTopOfColumn(const Node& cell) {
    for (Ref<Node> above = cell.TopNeighbor(); above; above = above->TopNeighbor()) {
        if (above->CanStoreItem()) return false;
    }
    return true;
}

// Works on a copy of the list, so the board's own Monsters stay as they are.
std::vector<Ref<Item>> GetMonstersArriveTop(const Board& board) {
    std::vector<Ref<Item>> arrived = board.Monsters;
    std::erase_if(arrived, [](Ref<Item> monster) {
        return !monster || monster->destroying || !IsTopOfColumn(*monster->node);
    });
    return arrived;
}

std::vector<Ref<Item>> CheckTimebombTimeOver(const Board& board) {
    return PiecesWhere(board,
                       [](const Item& piece) { return piece.IsTimebomb() && piece.timebombNumber <= 0; });
}

// Shared by all three ways to lose. The swap lock is released here, so that it does not outlast
// the failed move if the player buys more.
void EnterFail(Board& board) {
    board.state = GameState::GameFailed;
    board.swapLock = false;
    GameFlowController::FlowTransition(FlowState::Fail);
}

void ShowEscape(SceneObject& monster) {
    Util::SetLayerRecursively(monster, RenderLayer::FX);
    TweenScale(monster, kEscapeScale, kEscapeSeconds).SetEase(Ease::OutExpo);
    for (const Ref<SpriteRenderer>& part : monster.GetAllInChildren<SpriteRenderer>()) {
        TweenFade(part, 0, kEscapeFadeSeconds);
    }
}

/// No layer may save it: it would lose the level again as soon as the player had paid.
void Remove(Item& monster) {
    if (monster.HasUpperLayer() || monster.node->HasUpperSymbol()) {
        monster.node->DestroyCurrentItemDirect();
    } else {
        monster.Destroy(true, true);
    }
}

// The monsters are taken by value, because the routine is suspended and outlives the call that
// started it.
Routine FailByMonsters(Ref<Board> board, std::vector<Ref<Item>> monsters) {
    Log::Info("GameOver! Monster Arrive Top!");
    EnterFail(*board);
    // Moves still on the counter are forfeited, so a purchase starts again from zero.
    board->SetMoveLeft(0);
    for (const Ref<Item>& monster : monsters) ShowEscape(*monster->goSprite);
    co_await WaitSeconds{kEscapeSeconds};

    for (const Ref<Item>& monster : monsters) {
        // A monster may have vanished during the wait, which leaves its handle empty.
        if (monster) Remove(*monster);
    }
    board->outofmoveUI->Show(UIOutOfMove::Cause::Monster);
}

Routine FailByTimebombs(Ref<Board> board, std::vector<Ref<Item>> bombs) {
    for (const Ref<Item>& bomb : bombs) bomb->TimebombBomb();
    EnterFail(*board);
    co_await WaitSeconds{kTimebombToOffer};
    board->outofmoveUI->Show(UIOutOfMove::Cause::Timebomb);
}

void OnLevelFailed(Board& board) {
    EnterFail(board);
    board.outofmoveUI->Show();
}

// True while something under way could still deliver a target: pieces in flight, swaps and road
// moves, blasts not yet finished, or a cat standing on an exit.
bool MayStillReachTargets(const Board& board) {
    const bool flying = board.FlyingItem() > 0 || !board.listFlyingCollectableItem.empty() ||
                        !board.collectingItemGoList.empty();
    const bool moving = board.HasItemSwapping() || !board.roadMoveItemList.empty();
    const bool blasting = board.inBigCross || board.inButterflyCombineDestroy ||
                          std::ranges::any_of(board.nodes, [](Ref<Node> node) {
                              return node->inBreakerDestroying || (node->item && node->item->isSecondBomb);
                          });
    return flying || moving || blasting || board.HasCatOnExit();
}

}  // namespace

// The order of the tests decides the result. A monster at the top loses even if the targets are
// met; met targets win over a spent timebomb and over an empty move counter. So a last move that
// completes the targets is a win.
void Board::MissionResultCheck() {
    // The move is not over before the monsters have had their turn.
    if (IsClimbDue()) return;
    if (std::vector<Ref<Item>> monsters = GetMonstersArriveTop(*this); !monsters.empty()) {
        StartRoutine(FailByMonsters(this, std::move(monsters)));
        return;
    }

    // Nothing else is judged while pieces fall or are destroyed, since the cascade may still
    // change the outcome.
    if (DroppingItem() > 0 || DestroyingItem() > 0 || inRainbowDestroy) return;
    // Asked only when the moves have run out. With moves in hand there is no loss to hold back,
    // and completed targets can be recognised at once.
    if (moveLeft <= 0 && MayStillReachTargets(*this)) return;

    if (IsTargetsComplete()) {
        StartRoutine(OnLevelComplete());
    } else if (std::vector<Ref<Item>> bombs = CheckTimebombTimeOver(*this); !bombs.empty()) {
        StartRoutine(FailByTimebombs(this, std::move(bombs)));
    } else if (moveLeft <= 0) {
        OnLevelFailed(*this);
    }
}

// Leaving the failed state lets play go on from the board as it stands.
void Board::OnBuyFiveMove() {
    state = GameState::WaitUserSwap;
    SetMoveLeft(moveLeft + kMovesPerPurchase);
}

}  // namespace Korvane::Vardelle

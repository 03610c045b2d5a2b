/*
 * Takes a piece off the board, either shrinking it where it stands or flying it to the spot where
 * its group combines. Both ways claim the piece with `destroying`, let a layer take the blow
 * instead if there is one, and then hand over to a tween. The tween's start step sets off the side
 * effects, and its completion empties the cell, leaves a successor and destroys the object.
 * `destroying` alone can still be taken back by ResetDestroying, but `leaving` cannot.
 */
#include <cmath>

#include "board/board.h"
#include "engine/anim/clips/clip_player.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/effects/piece_light.h"
#include "level/cells/node.h"
#include "level/model/item_data.h"
#include "pieces/blocks/symbol_base.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/configure.h"
#include "shell/config/ids.h"
#include "shell/events/messenger.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kCookieShrinkSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
/// A cookie that a target wants all but vanishes, as its icon flies in its place.
constexpr float kCollectedScale = 0.02f;
/// A piece that flies further than this to the side to join its group shrinks on the way.
constexpr float kSidewaysFlight = 0.05f;
/// For how long a cell counts as just emptied once its piece is gone.
constexpr float kEmptiedSeconds = 0.1f;

constexpr int kCookieScore = 100;
constexpr int kLineBreakerScore = 500;
constexpr int kBombScore = 1000;
constexpr int kRainbowScore = 5000;

// The tally's names for the sorts of piece that it counts.
constexpr int kCookieId = 0;
constexpr int kBombId = 7;

}  // namespace

// `forced` skips Destroyable and the hand-over to `mSymbolBase`, but not the checks for bonus
// time, a blow under way or an upper symbol.
void Item::Destroy(bool forced, bool destroyNeighbour) {
    // Written before the early returns, so a second call on a piece already going still changes
    // what its start step does to the neighbours.
    dontDestroyNeighbor = !destroyNeighbour;
    Board& board = GetBoard();
    if (board.state == GameState::BonusTime && board.dictEffectItem.contains(this)) return;
    if (!forced && !Destroyable()) return;
    if (!forced && mSymbolBase) return mSymbolBase->OnHit();
    if (destroying || node->HasUpperSymbol()) return;

    // Set before the layer has its turn, so that further blows are turned away until
    // ResetDestroying clears it.
    destroying = true;
    if (LetLayerTakeBlow()) return;
    BeginLeaving();

    if (IsCookie()) {
        const auto burst = destroyBySpecialItem ? Configure::effect_daoju_xiaochu : Configure::effect_xiaochu;
        TintLikePiece(ParticleManager::Instance().SpawnParticle(burst, Object().Position()), color);
        // The board is only asked here. The offer itself comes in OnStartDestroy.
        if (!collected && board.CanBeCollect(*this)) Object().SetLocalScale(kCollectedScale);
    }
    // The kind is read now: a bomb that becomes a cookie after this call keeps its 0.2 seconds
    // instead of a cookie's 0.5.
    TweenScale(Object(), 0, IsCookie() ? kCookieShrinkSeconds : kShrinkSeconds)
        .SetEase(IsCookie() ? Ease::InBack : Ease::InOutSine)
        .OnStart(this, &Item::OnStartDestroy)
        .OnComplete(this, &Item::OnCompleteDestroy);
}

// Butterflies and eggs do not fly to the group. They go through Destroy unforced, whatever
// `forced` says.
void Item::DestroyByCombine(Vec3 combinePos, bool forced) {
    if (IsButterfly() || IsEgg()) return Destroy(false, true);
    if (destroying || (!forced && !Destroyable())) return;

    destroying = true;
    // Comes after the claim, so a Destroy that the hit leads to returns at once and the removal
    // goes on from here.
    OnHit();
    if (LetLayerTakeBlow()) return;
    BeginLeaving();

    // Only the distance in x counts. A piece straight above or below the meeting point flies at
    // full size.
    if (std::abs(Object().Position().x - combinePos.x) > kSidewaysFlight) Animation().Play("ScaleOneToZero");
    // Offered before the flight. `collected` then turns the later offers of the start and end
    // steps into nothing.
    OfferToTargets();
    TweenMove(Object(), combinePos, EliminateParameters::Instance().combineItemsMoveTime)
        .SetEase(Ease::OutQuint)
        .OnStart(this, &Item::OnStartDestroy)
        .OnComplete(this, &Item::OnCompleteDestroy);
}

// Arms a bomb: `next` makes OnCompleteDestroy leave a new bomb in the cell, and `isSecondBomb` is
// handed on to it. A covered bomb is refused, since the covering would take the blow.
void Item::SetToSecondBomb() {
    if (!IsBombBreaker() || isSecondBomb || HasUpperLayer() || node->HasUpperSymbol()) return;
    next = GetBombBreaker();
    isSecondBomb = true;
}

// One layer takes one blow, in the order lock, oil, movable oil. On true the caller must stop
// before BeginLeaving, as the piece stays.
bool Item::LetLayerTakeBlow() {
    if (node->lockScript) {
        node->LockExplode();
    } else if (node->oil) {
        node->OilExplode();
    } else if (movableOil) {
        MovableOilExplode();
    } else {
        return false;
    }
    return true;
}

// From here on there is no way back: ResetDestroying and AnimationCrossFade both do nothing once
// `leaving` is set.
void Item::BeginLeaving() {
    leaving = true;
    GetBoard().listDestroyingItem.emplace_back(this);
    AnimatorStopPlayback();
}

void Item::OnStartDestroy() {
    Messenger::Broadcast(MessageEvents::Game::ItemDestroyed, *this);
    // Cookies are offered now, the other kinds when the tween ends.
    if (IsCookie()) OfferToTargets();
    DestroyFlash();
    AddScoreAndTally();
    node->JellyExplode();

    Board& board = GetBoard();
    if (!dontDestroyNeighbor) {
        board.DestoryNeighborItems(*this);
        board.HitNeighborItems(*this);
    }
    // Not held back by `dontDestroyNeighbor`, unlike the two calls above.
    board.DestroyNeighborOilChocolate(*this);

    StartBlast();
    BreakUp();
}

void Item::AddScoreAndTally() {
    Board& board = GetBoard();
    if (IsCookie()) {
        board.AddScore(kCookieScore);
        // A piece's colour 3 goes into the tally as 2.
        board.AddItemDestroyData({.id = kCookieId, .color = color - 1});
    } else if (IsColOrRowBreaker()) {
        AudioManager::Instance().PlaySound(Configure::SoundToolLine);
        board.AddScore(kLineBreakerScore);
    } else if (IsBombBreaker()) {
        if (playDestroyAudio) AudioManager::Instance().PlaySound(Configure::SoundToolBomb);
        board.AddScore(kBombScore);
        board.AddItemDestroyData({.id = kBombId});
    } else if (IsCookieRainbow()) {
        board.AddScore(kRainbowScore);
        board.AddItemDestroyData({.id = IDs::CookieRainbow});
    }
}

void Item::OnCompleteDestroy() {
    // An obstacle has settled its cell already, when it broke up.
    if (HoldsItsCell()) {
        // The cell must be empty before LeaveNextBehind puts the successor in it.
        EmptyCell();
        if (next != ItemType::None) LeaveNextBehind();
    }
    // A firefly box is left out because HitFireflyBox hands it to the targets at each hit.
    if (!IsCookie() && !IsFireflyBox()) OfferToTargets();

    Board& board = GetBoard();
    // Has to come before the object is destroyed, or the pooled skeleton, being its child, would
    // go with it.
    ReleaseSpineSprite();
    std::erase(board.listDestroyingItem, Ref<Item>{this});
    std::erase(board.DroppingItemList, Ref<Item>{this});
    // Replaces the longer time that EmptyCell sets, now that the piece is gone.
    node->lastItemDestroyTimer = kEmptiedSeconds;
    engine::Destroy(Object());
    board.SetNeedFindMatches(true);
}

// Relies on GenerateItem to fill `node->item`. BigBomb is the one effect handed on, so that the
// second blast of a doubled bomb is big as well.
void Item::LeaveNextBehind() {
    node->GenerateItem(next);
    Item& successor = *node->item;
    successor.isSecondBomb = isSecondBomb;
    if (effect == BreakerEffect::BigBomb) successor.effect = effect;
    // Its start step comes too late: it would fall in between.
    if (successor.goSpineSprite) successor.ShowCreation();
}

// The flag goes up with the first offer, so however many steps call this, the board gets the piece
// from here once.
void Item::OfferToTargets() {
    if (!std::exchange(collected, true)) GetBoard().CollectItem(*this);
}

// Gives 0.5 + 0.1 = 0.6 seconds, enough to outlast even a cookie's shrinking when a cell is
// emptied before its piece is gone.
void Item::EmptyCell() {
    node->item = nullptr;
    node->lastItemDestroyTimer = kCookieShrinkSeconds + kEmptiedSeconds;
}

}  // namespace Korvane::Vardelle

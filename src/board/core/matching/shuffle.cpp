// Replaces the plain pieces of a board that has no move left.

#include "board/board.h"
#include "board/core/matching/move_search.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/effects/piece_light.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "ui_level/bars/ui_tip_word.h"

namespace Korvane::Vardelle {
namespace {

// Also the shortest time between two searches for a move.
constexpr float kCalmBeforeTest = 2;
/// A shuffle this soon after the last brings a bomb, so that the player is not stuck again.
constexpr float kRepeatWindow = 10;

constexpr float kWordSeconds = 3.5f;
constexpr float kShrinkSeconds = 0.8f;
constexpr float kShrinkToFlash = 0.3f;
// Counted from the flash: 0.3 + 0.55 = 0.85 seconds after the start, just past the 0.8 of
// kShrinkSeconds, so the old pieces have shrunk away before they are replaced.
constexpr float kFlashToNewPieces = 0.55f;
constexpr float kPopInSeconds = 0.35f;

bool HasMove(const Board& board) {
    using namespace MoveSearch;
    // The first two searches do not require a special to be Matchable, as FindHintItems does, so
    // they can find moves that it passes over.
    return !GetHintByRainbow(board).empty() || !GetHintByColRowBomb(board).empty() ||
           !FindHintItems(board).empty();
}

// A piece that fails this test keeps its cell throughout the shuffle.
bool IsShuffled(const Item& item) {
    return item.Movable() && !item.IsBreaker() && !item.IsCoconut() && !IsCat(item.type) &&
           !item.IsTimebomb() && !item.IsMonster() && !item.IsEgg() && !item.IsMoveStaticStone();
}

void PlantBomb(const Board& board) {
    const auto isFree = [](const Item& item) { return IsOpenCookie(item) && !item.HasUpperLayer(); };
    // Without a free cookie the shuffle simply goes on with no bomb.
    if (const Ref<Item> cookie = DrawPiece(board, isFree)) {
        cookie->ChangeType(ItemType::Cookie1BombBreaker, false);
    }
}

void ShowExits(const Board& board, bool shown) {
    for (const Ref<SceneObject>& exit : board.map_exit_symbols) exit->SetActive(shown);
}

}  // namespace

// Each call takes one Time::Delta off the countdown, so it has to run once a frame to keep true
// time.
void Board::NoMatchRegenerateProcess() {
    if (state != GameState::WaitUserSwap) return;
    if (HasItemDropping() || HasItemDestroying() || HasItemCanFill()) {
        // Any movement winds the countdown up again: the board must rest for two unbroken seconds
        // before it is tested.
        noMatchRegenerateTimer = kCalmBeforeTest;
        return;
    }
    noMatchRegenerateTimer -= Time::Delta();
    if (noMatchRegenerateTimer > 0) return;
    // Wound up before the search, so that a board which still has a move is not searched again in
    // the next frame.
    noMatchRegenerateTimer = kCalmBeforeTest;
    if (HasMove(*this)) return;

    inNoMatchRegenerateProcessing = true;
    StartRoutine(NoMatchesRegenerate());
}

// Starts the shuffle without the countdown and without asking HasMove. When the board is busy it
// gives up rather than waits.
void Board::NoMatchesRegenerateCoroutine() {
    if (state != GameState::WaitUserSwap || flyingItem > 0) return;
    if (HasItemDropping() || HasItemDestroying()) {
        return Log::Info("Can't Regenerate Because There some item dropping");
    }
    StartRoutine(NoMatchesRegenerate());
}

Routine Board::NoMatchesRegenerate() {
    state = GameState::NoMatchesRegenerate;
    ShowExits(*this, false);
    AudioManager::Instance().PlaySound(Configure::Sound_Shuffling);
    tipWordUI->ShowWordEffect(Configure::effect_nomorematches, kWordSeconds);
    // The exchange stores the present time and yields the previous one. Shuffles at 100 and 107
    // seconds are 7 apart and bring a bomb; the next at 118 is 11 after the last and does not.
    // Planting precedes the gathering below, since IsShuffled leaves breakers out.
    if (Time::Now() - std::exchange(lastNoMatchTime, Time::Now()) < kRepeatWindow) PlantBomb(*this);

    // The cell is kept beside its piece, because it must still be filled if the piece is gone by
    // then.
    std::vector<std::pair<Ref<Node>, Ref<Item>>> listNodeChange;
    for (const Ref<Item>& item : GetListItem()) {
        if (!IsShuffled(*item)) continue;
        listNodeChange.emplace_back(item->node, item);
        TweenScale(item->Object(), 0, kShrinkSeconds).SetEase(Ease::InBack);
    }
    co_await WaitSeconds{kShrinkToFlash};

    for (const auto& [node, item] : listNodeChange) {
        if (!item || !item->IsCookie()) continue;
        const Ref<SceneObject> flash = ParticleManager::Instance().SpawnParticle(
            Configure::effect_xiaochu, item->Object().Position(), nullptr, ParticleManager::kKeep);
        TintLikePiece(flash, item->color);
    }
    co_await WaitSeconds{kFlashToNewPieces};

    for (const auto& [node, item] : listNodeChange) {
        // The old piece has to leave before the cell is tested; a cell that holds a piece even
        // then is left alone.
        if (item) DestroyImmediate(item->Object());
        if (node->item) continue;
        node->GenerateItem();
        node->item->showSpawnAnim = true;
    }
    co_await WaitSeconds{kPopInSeconds};
    OnRegenerateBoardAnimComplete();
}

void Board::OnRegenerateBoardAnimComplete() {
    // The clock may have ended the level meanwhile.
    if (state == GameState::NoMatchesRegenerate) state = GameState::WaitUserSwap;
    ShowExits(*this, true);
    // Nothing above checks whether the new pieces already form shapes, so a search for matches is
    // requested.
    SetNeedFindMatches(true);
    inNoMatchRegenerateProcessing = false;
}

}  // namespace Korvane::Vardelle

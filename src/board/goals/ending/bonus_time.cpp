// From the last target to the win: the moves or seconds left become specials, and every special goes off
// for a coin.

#include <algorithm>

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/piece_choice.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/bars/ui_target.h"
#include "ui_level/bars/ui_tip_word.h"
#include "ui_level/bars/ui_top.h"

namespace Korvane::Vardelle {
namespace {

// From the last target on.
constexpr float kSkipPanelDelay = 3;
// Half a second longer than kSkipPanelDelay, which is why OnLevelComplete looks at the state again
// after this wait.
constexpr float kBonusDelay = 3.5f;
constexpr float kWordSeconds = 5;
constexpr float kTallyDelayWithoutBonus = 2.5f;

// The pace of the show.
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kSecondsPerMove = 0.1f;
constexpr float kMovesToFiring = 0.35f;
constexpr float kSecondsPerSpecial = 0.05f;
constexpr float kPauseBeforeRainbow = 0.25f;
constexpr float kRainbowPollSeconds = 0.6f;
constexpr float kRefillStepSeconds = 0.02f;
constexpr float kSettlePollSeconds = 0.1f;
constexpr float kPauseBeforeWin = 0.5f;

// Speed is in units per second and the bend grows with the distance: a flight of 4.5 units takes
// half a second and is given a bend of 2.7.
constexpr float kCoinSpeed = 9;
constexpr float kCoinBendPerUnit = 0.6f;
constexpr int kScorePerSkippedMove = 3000;

// The coin is counted only on arrival, so the number at the top changes when the player sees it
// land.
Routine CollectCoinCoroutine(Ref<UITop> topUI, Vec3 startPosition) {
    const Ref<SceneObject> coin = Instantiate(Configure::FlyingCoin);
    ParticleManager::Instance().SpawnParticle(Configure::effect_coin_trail, {}, coin);

    const Vec3 end = InFlightPlane(topUI->GetCoinUIPosition());
    const float distance = FlatDistance(startPosition, end);
    const BowedLine line{InFlightPlane(startPosition), end, kCoinBendPerUnit * distance};
    auto flight = OverTime(distance / kCoinSpeed, [=](float part) { coin->SetPosition(line.At(part)); });
    co_await flight;

    topUI->CollectCoin();
    AudioManager::Instance().PlaySound(Configure::sound_coin_add);
    Destroy(coin);
}

// Each drawn cookie costs one move or second, so the counter falls only as far as there are open
// cookies. With 12 moves and 9 cookies, 9 are spent and 3 stay on the counter. A count below zero
// draws nothing.
Routine CashInMoves(Ref<Board> board) {
    const int count = board->timeMode ? board->TimeLeft() : board->MoveLeft();
    const std::vector<Ref<Item>> cookies = DrawPieces(*board, count, IsOpenCookie);
    for (const Ref<Item>& cookie : cookies) {
        if (board->timeMode) {
            board->SetTimeLeft(board->TimeLeft() - 1);
        } else {
            board->SetMoveLeft(board->MoveLeft() - 1);
        }
        // The board plays on meanwhile, so a match may have taken it.
        if (cookie && cookie->IsCookie()) {
            // The next type has to be set before the destruction, which then leaves a special
            // behind instead of an empty cell.
            cookie->SetRandomCookieBreakerNextType();
            cookie->Destroy(false, true);
        }
        co_await WaitSeconds{kSecondsPerMove};
    }
}

/// `idleRainbows` have had their turn and found nothing to take. They would come up for ever.
std::vector<Ref<Item>> GetAllDestroyableSpecialItems(const Board& board,
                                                     const std::vector<Ref<Item>>& idleRainbows) {
    // Idle rainbows are recognised by identity, comparing the address of the piece with the one in
    // each handle. Specials under a symbol or in a locked cell are left out, as they would keep
    // FireAllSpecials from ending.
    return PiecesWhere(board, [&](const Item& piece) {
        return piece.IsBreaker() && !piece.node->lockScript && !piece.node->HasUpperSymbol() &&
               std::ranges::count(idleRainbows, &piece, &Ref<Item>::Get) == 0;
    });
}

// A rainbow under a layer does not count as free and is fired like any other breaker.
bool IsFreeRainbow(const Item& special) {
    return special.IsCookieRainbow() && !special.HasUpperLayer();
}

Routine FireRainbow(Ref<Board> board, Ref<Item> rainbow) {
    co_await WaitSeconds{kPauseBeforeRainbow};
    // The handle is tested again after the pause, during which the board may have taken the piece.
    if (!rainbow || rainbow->destroying || rainbow->rainbowDestroying) co_return;

    // Read before the firing, because the piece may no longer exist when the coin sets out from
    // its place.
    const Vec3 position = rainbow->Object().Position();
    board->RainbowWithNothing(rainbow);
    // The flag is still unset when the rainbow found nothing to take. No coin is paid then, and
    // FireAllSpecials puts the piece on its idle list.
    if (!rainbow->rainbowDestroying) co_return;
    while (board->inRainbowDestroy) co_await WaitSeconds{kRainbowPollSeconds};
    board->StartRoutine(CollectCoinCoroutine(board->topUI, position));
}

Routine FireBreaker(Ref<Board> board, Ref<Item> special) {
    const Vec3 position = special->Object().Position();
    special->Destroy(false, true);
    co_await WaitSeconds{kSecondsPerSpecial};
    // The coin flies as a routine of its own, so the next special need not wait for it to land.
    board->StartRoutine(CollectCoinCoroutine(board->topUI, position));
}

// Runs at least one round and goes on until nothing drops. GenerateNewItem and Fill also keep
// timers of their own, so a single round may pass without a spawn or a fall.
Routine Refill(Ref<Board> board) {
    do {
        board->GenerateNewItem();
        co_await WaitSeconds{kRefillStepSeconds};
        board->Fill();
        co_await WaitSeconds{kRefillStepSeconds};
    } while (board->DroppingItem() > 0);
    co_await WaitSeconds{kRefillStepSeconds};
}

/// In passes, so that the specials which the cascade makes go off too.
Routine FireAllSpecials(Ref<Board> board) {
    std::vector<Ref<Item>> idleRainbows;
    for (;;) {
        // Gathered anew in each pass; the show ends with the first pass that finds nothing.
        std::vector<Ref<Item>> specials = GetAllDestroyableSpecialItems(*board, idleRainbows);
        if (specials.empty()) co_return;

        PlayRandom().Shuffle(specials);
        for (const Ref<Item>& special : specials) {
            // An earlier blast in the same pass may already have taken this one.
            if (!special) continue;
            const bool rainbow = IsFreeRainbow(*special);
            auto firing = (rainbow ? FireRainbow : FireBreaker)(board, special);
            co_await firing;
            // A rainbow that is still standing after its turn, and not being destroyed, counts as
            // having found nothing.
            if (rainbow && special && !special->destroying) idleRainbows.push_back(special);
        }
        // The board has to be filled before the next pass, so that specials which come with the
        // falling pieces are gathered too.
        auto refill = Refill(board);
        co_await refill;
    }
}

Routine BonusTime(Ref<Board> board) {
    board->targetUI->Hide();
    co_await WaitSeconds{kPanelFadeSeconds};
    board->topUI->ShowCoin();
    auto cashIn = CashInMoves(board);
    co_await cashIn;
    co_await WaitSeconds{kMovesToFiring};
    auto firing = FireAllSpecials(board);
    co_await firing;

    while (board->DestroyingItem() > 0) co_await WaitSeconds{kSettlePollSeconds};
    // Destruction is waited out before the falls, because the gaps it leaves can set pieces
    // falling; testing the falls first could find none too early.
    co_await EndOfFrame{};
    while (board->DroppingItem() > 0) co_await WaitSeconds{kSettlePollSeconds};
    co_await EndOfFrame{};
    co_await WaitSeconds{kPauseBeforeWin};
    GameFlowController::FlowTransition(FlowState::Win);
}

}  // namespace

Routine Board::OnLevelComplete() {
    AudioManager::Instance().PlaySound(Configure::sound_all_target_complete);
    stopTimer = true;
    if (moveLeft < 0 && PiecesWhere(*this, &Item::IsBreaker).empty()) {
        GameFlowController::FlowTransition(FlowState::Win);
        // The win has already been announced here, so this wait delays only the saving below.
        co_await WaitSeconds{kTallyDelayWithoutBonus};
    } else {
        state = GameState::BonusTime;
        GameFlowController::FlowTransition(FlowState::BonusTime);
        level->ColorCount = kColorCount;
        tipWordUI->ShowWordEffect(Configure::effect_bonustime, kWordSeconds);
        co_await WaitSeconds{kBonusDelay};
        // The player may have skipped it already.
        if (state == GameState::BonusTime) bonustimeCoroutine = StartRoutine(BonusTime(this));
    }
    SaveItemDestroyData();
}

void Board::OnEnterBonusTime() {
    bottomUI->Object().GetOrAdd<CanvasGroup>().alpha = 0;
    // The level may have been won, skipped or left within these three seconds, so the callback
    // checks before it shows the panel.
    After(kSkipPanelDelay, [this] {
        if (state != GameState::BonusTime || abandoned) return;
        UIManager::Instance().ShowPanel(UIType::UIPanelBonusTimeContinue);
    });
}

void Board::OnExitBonusTime() {
    UIManager::Instance().HidePanel(UIType::UIPanelBonusTimeContinue, true);
    // Keeps a show that was cut short from running on to its own transition to the win.
    StopRoutine(bonustimeCoroutine);
}

// Pays out at once what the show would have earned. The score is first raised to the target if it
// is below it, then each remaining move adds a coin and 3000 points: 4 moves give 4 coins and
// 12000. Moves that CashInMoves has already spent are off the counter and are not paid again.
void Board::SkipBonusTime() {
    SetStar(kMostStars);
    if (score < targetScore) AddScore(targetScore - score);
    for (int move = 0; move < moveLeft; ++move) {
        topUI->CollectCoin();
        AddScore(kScorePerSkippedMove);
    }
}

}  // namespace Korvane::Vardelle

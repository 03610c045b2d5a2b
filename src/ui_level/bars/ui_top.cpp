/*
 * Writes the level's figures into the bar once at the start; after that a number changes only when
 * something asks for it. The UI_Refresh message redraws the moves or seconds from the board, while
 * the score and the coins come in through calls. OnCreate has to find the texts before OnStart can
 * write to them.
 */
#include "ui_level/bars/ui_top.h"

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "level/model/level_data.h"
#include "shell/events/messenger.h"
#include "shell/widgets/wiring.h"
#include "ui_level/dialogs/ui_pause.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kScoreCountSeconds = 0.75f;
/// Opacity gained in a second.
constexpr float kCoinFadeRate = 3;

}  // namespace

void UITop::OnCreate() {
    goMove = Object().Find("Moves");
    goTime = Object().Find("Time");
    textTime = goTime->Find<Text>("Text");
    textScore = Object().Find<Text>("Score/TextScore");
    BindButton(this, "ButtonPause", &UITop::OnPause);
    ShowNumber(*textCoin, cointCount);
}

void UITop::OnStart() {
    const LevelData& level = board->Level();
    ShowNumber(*textLevel, level.level);
    ShowNumber(*textScore, 0);
    ShowNumber(*textTime, level.timeTotal);
    ShowNumber(*textMoves, level.moves);
    goMove->SetActive(!level.timeMode);
    goTime->SetActive(level.timeMode);
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UITop::RefreshView);
}

void UITop::Update() {
    // Alpha climbs by 3 a second, so a fully hidden counter is opaque after a third of a second,
    // and the clamp holds it at 1 from then on.
    if (showCoin) coinCanvasGroup->alpha = Clamp01(coinCanvasGroup->alpha + kCoinFadeRate * Time::Delta());
}

void UITop::UpdateTime(int seconds) {
    ShowNumber(*textTime, seconds);
}

void UITop::RefreshView() {
    if (board->timeMode) {
        UpdateTime(board->TimeLeft());
    } else {
        ShowNumber(*textMoves, board->MoveLeft());
    }
}

void UITop::SetScore(int score) {
    // A running count is stopped first, or two tweens would write the same text in turn. mScore
    // holds the number last shown, not the goal, so a new count goes on from there: at 140 on the
    // way to 200, SetScore(260) counts from 140 to 260.
    KillTweensOf(textScore);
    TweenNumber(textScore, mScore, score, kScoreCountSeconds, [this](int shown) {
        mScore = shown;
        ShowNumber(*textScore, shown);
    });
}

void UITop::CollectCoin() {
    if (!GameFlowController::IsGameWin()) ShowNumber(*textCoin, ++cointCount);
}

void UITop::OnPause() {
    if (board->state == GameState::BonusTime) return;
    AudioManager::Instance().PlaySoundButtonClick();
    board->pauseUI->Show();
}

}  // namespace Korvane::Vardelle

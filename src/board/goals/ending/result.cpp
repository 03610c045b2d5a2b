// The score, and what a level that is over hands to the player's data, the host and the map.

#include <algorithm>

#include "board/board.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "level/model/level_data.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/bars/ui_top.h"
#include "ui_level/dialogs/ui_failed.h"
#include "ui_level/dialogs/ui_win.h"

namespace Korvane::Vardelle {
namespace {

// The win panel's wait looks at the board this often, so the panel can come up to half a second
// after the last piece has settled.
constexpr float kStillPollSeconds = 0.5f;

// The divisor is kept at 1 or more, so a target of 0 does not divide by zero. The result is not
// capped: 1500 points against a target of 1000 give 1.5.
float ScoreFill(const Board& board) {
    return static_cast<float>(board.score) / static_cast<float>(std::max(board.targetScore, 1));
}

// Counts the marks on the bar that the fill has reached. With marks at 0.3, 0.6 and 0.9, a fill of
// 0.7 gives 2.
int StarsEarned(const Board& board) {
    const auto reached = [fill = ScoreFill(board)](float mark) { return fill >= mark; };
    return static_cast<int>(std::ranges::count_if(board.bottomUI->starPercents, reached));
}

/// Changes the list in place; the caller saves.
void WriteLevelStarToData(int level, int stars) {
    std::vector<int>& best = GameDataManager::Instance().LevelStarList();
    if (best.empty()) best.resize(GameDataManager::totalLevelNum);
    // Levels count from 1, so level 7 is kept at index 6 and needs a list of at least 7. A level
    // of 0 would make at() throw.
    if (std::ssize(best) < level) best.resize(level);
    // A replay with fewer stars leaves the better result in place.
    best.at(level - 1) = std::max(best.at(level - 1), stars);
}

bool IsStill(const Board& board) {
    return !board.HasItemDropping() && !board.HasItemDestroying() && !board.HasItemNeedMove() &&
           !board.HasItemSwapping();
}

Routine ShowUIWinCoroutine(Ref<Board> board) {
    while (!IsStill(*board)) co_await WaitSeconds{kStillPollSeconds};
    board->winUI->Show();
}

}  // namespace

void Board::AddScore(int addAmount) {
    score += addAmount;
    topUI->SetScore(score);
    bottomUI->SetPercent(ScoreFill(*this));
}

void Board::ShowPanelWin() {
    // The exchange raises the flag and returns its old value, so a second call adds no coins and
    // starts no second panel.
    if (std::exchange(inShowingUIWin, true)) return;

    // The bar, which hands out the stars, may still be filling.
    star = std::max(star, StarsEarned(*this));
    WriteLevelStarToData(level->level, star);
    InitScript::MarkLevelWon(level->level);
    if (!alreadyAnalyticsLevelFailed) AndroidSDKManager::Instance().AnalyticsLevelFinish(level->level);

    GameDataManager& player = GameDataManager::Instance();
    player.AddCoins(topUI->CoinCount());
    player.SceneJumpFromPlayScene = player.SceneJumpFromLevelPlay = player.SceneJumpByWin = true;
    // Stars, coins and jump flags are already set by now. The panel alone waits for the board to
    // come to rest.
    StartRoutine(ShowUIWinCoroutine(this));
}

void Board::TakeLife() {
    // The flag is raised by the first call, so a level that fails more than once costs one life.
    if (!std::exchange(lifeTaken, true)) GameDataManager::Instance().LifeDown();
}

void Board::ShowPanelFail() {
    if (!alreadyAnalyticsLevelFailed) AndroidSDKManager::Instance().AnalyticsLevelFailed(level->level);
    TakeLife();
    GameDataManager::Instance().SceneJumpFromPlayScene = true;
    AudioManager::Instance().PlayBGMFail();
    failedUI->Show();
}

void Board::OneKeyPassGame() {
    stopTimer = true;
    state = GameState::GameWin;
    // This comes before ShowPanelWin, which saves the larger of star and what the score has
    // earned. The stars given here therefore hold even at a low score.
    SetStar(kMostStars);
    ShowPanelWin();
}

}  // namespace Korvane::Vardelle

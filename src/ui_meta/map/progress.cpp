/*
 * Answers questions about the player's progress from the saved data and leads into levels. Both
 * ways in load the level first and go on only if that succeeds.
 */
#include "ui_meta/map/progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/scenes/transition.h"

namespace Korvane::Vardelle::Progress {

int NewestLevel() {
    // LevelProgress may run past the last level; the cap keeps the result a level that exists.
    return std::min(GameDataManager::Instance().LevelProgress(), GameDataManager::totalLevelNum);
}

bool IsNewestLevelWon() {
    const int newest = NewestLevel();
    return GameDataManager::Instance().GetLevelStar(newest) > 0 || InitScript::GetNewestLevelWon() == newest;
}

int LevelsPassed() {
    // With level 20 the newest, this gives 19 until it is won and 20 from then on.
    return IsNewestLevelWon() ? NewestLevel() : NewestLevel() - 1;
}

bool IsLocked(int level) {
    return GameDataManager::Instance().LevelProgress() < level;
}

int CurrentEpisode() {
    return DataMapConst::GetCurrentBigLevelMapIndex(GameDataManager::Instance().LevelProgress());
}

std::string StarTotalText() {
    return fmt::format("{}/{}", GameDataManager::Instance().GetCurrentStarCount(),
                       kStarsPerLevel * GameDataManager::totalLevelNum);
}

bool HasLifeToPlay() {
    const GameDataManager& player = GameDataManager::Instance();
    return !player.OpenLifeSystem || player.LifeAmount() > 0 || InitScript::IsInfiniteLife();
}

void OfferLevel(int level) {
    if (LevelLoader::Instance().LoadLevel(level)) UIManager::Instance().ShowPanel(UIType::LevelInfo);
}

void EnterLevelAtOnce(int level) {
    LevelLoader& loader = LevelLoader::Instance();
    // A call during a running transition must not replace the level being entered, so loading is
    // tested before LoadLevel. It is set only after success, so a failed load does not block the
    // next try.
    if (loader.loading || !loader.LoadLevel(level)) return;
    loader.loading = true;
    Transition::LoadLevel(Configure::LevelPlay);
}

}  // namespace Korvane::Vardelle::Progress

/*
 * Keeps a saved list of life requests moving whenever `Act` is called. One timer adds rows under
 * generated names, and another gives the player's own open request one life at a time, each with
 * an entry in the lives data. All progress lives in the player data and in the timers of
 * `InitScript`, so nothing is held here between calls.
 */
#include "ui_meta/map/teammates.h"

#include <algorithm>

#include "engine/core/random.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_meta/home/user_name_generator.h"

namespace Korvane::Vardelle::Teammates {
namespace {

constexpr int kLivesPerRequest = 5;
/// With this many rows, the oldest gives way to a teammate's new request.
constexpr int kFullList = 11;

void AddRequest() {
    GameDataManager& player = GameDataManager::Instance();
    std::vector<TeamLivesData>& rows = player.GetTeamLivesData();
    // New rows go to the back, so the front one is the oldest. A list of 11 loses one and gains
    // one, and stays at 11.
    if (std::ssize(rows) >= kFullList) rows.erase(rows.begin());
    rows.push_back({.userName = UserNameGenerator::GenerateRandomFromConfig(),
                    .livesReceived = LookRandom().Range(0, kLivesPerRequest)});
    player.SaveData();
}

void SendLifeIfDue() {
    GameDataManager& player = GameDataManager::Instance();
    std::vector<TeamLivesData>& rows = player.GetTeamLivesData();
    // Takes the first request of the player that still lacks a life. Full ones are passed over, so
    // an older request is filled before a newer one.
    const auto playerLivesRequest = std::ranges::find_if(
        rows, [](const TeamLivesData& row) { return row.isPlayer && row.livesReceived < kLivesPerRequest; });
    if (playerLivesRequest == rows.end() || !InitScript::IsTimeToSendLife()) return;

    ++playerLivesRequest->livesReceived;
    player.GetLivesData().push_back({UserNameGenerator::GenerateRandomFromConfig()});
    // Setting the timer again after each life means that one call sends one life at most.
    InitScript::SetNextSendLifeTime();
    player.SaveData();
}

}  // namespace

void Seed() {
    if (GameDataManager::Instance().GetTeamLivesData().empty()) AddRequest();
}

void AskForLives() {
    InitScript::SetLastAskLives();
    const int firstAnswer = LookRandom().Range(Configure::LifeAnswerSoonest, Configure::LifeAnswerLatest);
    // The first answer has its own drawn delay. Later ones use the default of
    // `SetNextSendLifeTime`.
    InitScript::SetNextSendLifeTime(static_cast<float>(firstAnswer));
    GameDataManager& player = GameDataManager::Instance();
    player.GetTeamLivesData().push_back({.userName = "You", .isPlayer = true});
    player.SaveData();
}

void Act() {
    // However long ago the timer ran out, one call adds a single row.
    if (InitScript::IsTimeToReuestingLife()) {
        InitScript::SetNextRequestingLifeTime();
        AddRequest();
    }
    SendLifeIfDue();
}

}  // namespace Korvane::Vardelle::Teammates

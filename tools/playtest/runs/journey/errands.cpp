/*
 * Runs the errands on the home page and checks that the paying ones do pay. The pattern is to add
 * up the player's wealth, press what is due, let the reward arrive and compare; a sum that has not
 * grown throws a Breach. What succeeds is counted in the diary shared with the caller.
 */
#include "playtest/runs/journey/errands.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "headless/interface.h"
#include "playtest/runs/breach.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_prefab.h"
#include "shell/player/init_script.h"
#include "ui_meta/home/game_main_page.h"

namespace Korvane::Vardelle::Playtest {
namespace {

/// Seconds in which a coin or a life reaches the top bar.
constexpr double kFlight = 1.5;
constexpr double kLongestStarFlow = 15;
/// A list shows no more rows at once.
constexpr int kMostPresses = 5;

/// Coins, lives and stock in one number, which any reward makes grow.
int Wealth() {
    // One sum serves for rewards of different kinds, as a payment need only raise it. Spending in
    // between could hide one, so take the sum before the errand and spend nothing until it is
    // compared.
    const GameDataManager& player = GameDataManager::Instance();
    return player.CoinCount() + player.LifeAmount() + player.SingleBoosterCount() +
           player.BombBoosterCount() + player.SameBoosterCount() + player.GameBeforeItemColRowBreaker() +
           player.GameBeforeItemBombBreaker() + player.GameBeforeItemRainbow();
}

void ExpectPaid(std::string_view payer, int wealthBefore) {
    Require(Wealth() > wealthBefore, "{} paid nothing", payer);
}

bool OpensEpisode(int level) {
    return std::ranges::count(DataPrefab::Instance()->episodeDatas, level,
                              &DataPrefab::EpisodeData::UnlockLevel) > 0;
}

Ref<SceneObject> FindLiveButton(std::string_view name) {
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (button->Object().Name() == name && IsLive(button->Object())) return button->Object();
    }
    return nullptr;
}

}  // namespace

void Errands::Celebrate(int level) {
    const int wealth = Wealth();
    // No level follows the last one, so the checks on level + 1 below do not apply.
    if (level == GameDataManager::totalLevelNum) {
        navigator.WaitFor("UIPanelTrophy");
        navigator.GoHome();
        ExpectPaid("the trophy", wealth);
        ++diary["trophies"];
        return;
    }

    if (OpensEpisode(level + 1)) {
        navigator.Press("UIPanelEpisodeUnlock/Content/ButtonContinue");
        ++diary["episodes"];
    }
    const auto leadsOn = [] { return FindObject("PanelLevelInfo") || FindObject("PanelDailyReward"); };
    if (!game.RunUntil(leadsOn, kLongestStarFlow)) throw DeadEnd{"nothing follows the star flow"};
    Require(game.Player().LevelProgress() == level + 1, "the win did not open the next level");
    if (!FindObject("PanelDailyReward")) return;

    navigator.GoHome();
    // Compared with the sum from before the star flow, so anything paid on the way counts too.
    ExpectPaid("the daily reward", wealth);
    ++diary["dailyRewards"];
}

void Errands::OpenChests() {
    for (const std::string_view name : {"ChestRed", "ChestBlue"}) {
        // Looked up afresh each round, as a chest can still be full after one opening. A chest
        // that pays nothing cannot keep the loop going, because ExpectPaid throws.
        while (ObjectAt(Navigator::OnPage(fmt::format("Home/{}/Complete", name))).ActiveSelf()) {
            OpenChest(name);
        }
    }
}

void Errands::OpenChest(std::string_view name) {
    navigator.GoHome();
    const int wealth = Wealth();
    navigator.Press(Navigator::OnPage(fmt::format("Home/{}", name)));
    navigator.Press("GiftOpenPage/Content/ButtonComplete");
    navigator.GoHome();
    ExpectPaid(name, wealth);
    ++diary["chests"];
}

void Errands::VisitTeam() {
    PressAll(HomeTab::Team, "ButtonHelp", "teammatesHelped");
    if (InitScript::CanAskLives()) navigator.Press(Navigator::OnPage("Team/ButtonAskLives"));
    if (!game.Player().IsLifeMax()) PressAll(HomeTab::Lives, "ButtonGet", "livesCollected");
}

void Errands::ClaimTasks() {
    PressAll(HomeTab::Task, "ButtonClaim", "tasksClaimed");
}

void Errands::PressAll(HomeTab tab, std::string_view buttonName, std::string_view entry) {
    navigator.OpenTab(tab);
    for (int press = 0; press < kMostPresses; ++press) {
        // Searched again for each press, since a press can change which buttons are live.
        const Ref<SceneObject> button = FindLiveButton(buttonName);
        // Full lives end the collecting, as a press that leaves the sum unchanged would throw.
        if (!button || (tab == HomeTab::Lives && game.Player().IsLifeMax())) return;

        const int wealth = Wealth();
        TryClick(game, *button);
        // The reward needs time to arrive before the sums are compared.
        game.Run(kFlight);
        ExpectPaid(buttonName, wealth);
        // The diary's keys are views, so the entry's text must outlive the diary; the callers here
        // pass literals.
        ++diary[entry];
        if (FindObject("PanelVideoReward")) navigator.OpenTab(tab);
    }
}

}  // namespace Korvane::Vardelle::Playtest

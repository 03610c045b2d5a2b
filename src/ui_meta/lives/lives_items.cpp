/*
 * Draws the cells of the two lives lists and handles their buttons. OnUpdate fills a cell from the
 * entry it is given, while a tap goes back to the player's own list by the cell's index. Taking a
 * life or helping a teammate starts a flight on the home page, then changes the list and the
 * player's balance within one SingleSave.
 */
#include "ui_meta/lives/lives_items.h"

#include <numeric>

#include "engine/core/saturating.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/single_save.h"
#include "ui_meta/home/game_main_page.h"

namespace Korvane::Vardelle {
namespace {

using Configure::GameConfig::LifeMaxAmount;

GameMainPage& HomePage() {
    return *UIManager::GetPanelScript<GameMainPage>(false);
}

}  // namespace

void LivesItem::OnCreate() {
    buttonGet->onClick.Add(this, &LivesItem::OnGet);
}

void LivesItem::OnUpdate(int, SceneObject&, const std::any& userdata) {
    textUserName->SetText(std::any_cast<const LivesData&>(userdata).userName);
}

void LivesItem::OnGet() {
    GameDataManager& player = GameDataManager::Instance();
    std::vector<LivesData>& received = player.GetLivesData();
    // The list may have become shorter since the cell was last filled, so the index is checked
    // again.
    if (index >= std::ssize(received)) return;

    GameMainPage& home = HomePage();
    // With full lives the entry stays in the list and can be taken later.
    if (player.IsLifeMax()) return home.ShowTipWord("Your lives are full");
    home.CollectLife(imageLifeIcon->Object().Position());

    // The life is the player's in the write that takes it off the list; its flight only shows it.
    const SingleSave takeTheLife;
    received.erase(received.begin() + index);
    player.LifeUp();
}

void TeamLivesItem::OnCreate() {
    btnHelp->onClick.Add(this, &TeamLivesItem::OnHelp);
}

void TeamLivesItem::OnUpdate(int, SceneObject&, const std::any& userdata) {
    const auto& request = std::any_cast<const TeamLivesData&>(userdata);
    const std::string& name = request.userName;
    textUserName->SetText(name);
    // The sum of the character codes picks the picture: "Al" is 65 + 108 = 173, which with five
    // pictures gives index 3. The unsigned start value keeps the index from being negative, and
    // imageHeads must not be empty.
    imageHead->sprite = imageHeads[std::accumulate(name.begin(), name.end(), 0u) % imageHeads.size()];
    textLivesReceived->SetText(fmt::format("{}/{}", request.livesReceived, LifeMaxAmount));
    // Converted first to keep the fraction: 2 lives of 5 give 0.4, where whole numbers would give
    // 0.
    sliderLivesReceived->SetValue(static_cast<float>(request.livesReceived) / LifeMaxAmount);
    btnHelp->SetInteractable(!request.helped);
    btnHelp->Object().SetActive(!request.isPlayer);
    ownLook->SetActive(request.isPlayer);
}

void TeamLivesItem::OnHelp() {
    GameDataManager& player = GameDataManager::Instance();
    std::vector<TeamLivesData>& team = player.GetTeamLivesData();
    if (index >= std::ssize(team) || team[index].helped || team[index].isPlayer) return;

    HomePage().CollectCoin(btnHelp->Object().Position());

    // The coin is paid in the write that marks the help; its flight only shows it. The home page hears of
    // the save and redraws its list.
    const SingleSave helpAndCoin;
    team[index].helped = true;
    team[index].livesReceived = SaturatingAdd(team[index].livesReceived, 1);
    player.AddCoins(1);
}

}  // namespace Korvane::Vardelle

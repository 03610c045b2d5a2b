/*
 * Keeps the life bar in step with the player's lives. Update runs the timer, which can itself give
 * a life, and redraws the rest when infinite lives begin or end; other changes arrive through the
 * UI_Refresh message or a direct call of RefreshView.
 */
#include "ui_meta/lives/ui_bar_life.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {

void RunLifeTimer(Text& label) {
    const int livesBefore = GameDataManager::Instance().LifeAmount();
    // Asking for the time is also what gives a due life, hence the count taken before it and
    // compared after.
    const std::string timer = InitScript::GetLifeTimerShow();
    if (GameDataManager::Instance().LifeAmount() == livesBefore) label.SetText(timer);
}

void UIBarLife::OnStart() {
    btnAdd->onClick.Add(this, &UIBarLife::OnAdd);
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UIBarLife::RefreshView);
    RefreshView();
}

void UIBarLife::Update() {
    if (showsInfinite != InitScript::IsInfiniteLife()) RefreshView();
    RunLifeTimer(*textTimer);
}

void UIBarLife::RefreshView() {
    showsInfinite = InitScript::IsInfiniteLife();
    // With five lives of which one is still flying, the bar reads 4.
    ShowNumber(*textLife, GameDataManager::Instance().LifeAmount() - livesArriving);
    textLife->Object().SetActive(!showsInfinite);
    imageInfinite->SetActive(showsInfinite);
    btnAdd->SetInteractable(!showsInfinite);

    const bool forEver = InitScript::GetNoLifeLimit() == 1;
    textTimer->Object().SetActive(!forEver);
    imageInfiniteTimer->SetActive(forEver);
}

void UIBarLife::OnAdd() {
    if (!InitScript::IsInfiniteLife()) UIManager::Instance().ShowPanel(UIType::BuyLife);
}

}  // namespace Korvane::Vardelle

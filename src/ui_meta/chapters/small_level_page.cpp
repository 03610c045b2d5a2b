/*
 * Shows the levels of one chapter as a scrolling list of buttons, with the coin and star totals
 * and the star gift above them. The chosen chapter is kept outside the page, so it has to be set
 * before the page is enabled, which is when the view is drawn and scrolled. Later `UI_Refresh`
 * messages redraw everything but leave the scroll position alone. The buttons gathered in
 * `FindComponents` are reused for each chapter and are only given new level numbers.
 */
#include "ui_meta/chapters/small_level_page.h"

#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/per_game.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "shell/config/configure.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/chapters/big_level.h"
#include "ui_meta/chapters/level.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

struct ChosenChapter {
    int bigLevelIndex = 0;
};

}  // namespace

int SmallLevelPage::BigLevelIndex() {
    return PerGame<ChosenChapter>().bigLevelIndex;
}

void SmallLevelPage::SetBigLevelIndex(int value) {
    PerGame<ChosenChapter>().bigLevelIndex = value;
}

void SmallLevelPage::FindComponents() {
    BindButton(this, "TopBar/Frame/Button-Back", &SmallLevelPage::OnBack);
    BindButton(this, "TopBar/Frame/ButtonCoin/Button-AddCoin", &SmallLevelPage::OnAddCoin);
    BindButton(this, "Button-Box", &SmallLevelPage::OnStarGiftClick);
    levels = Object().GetAllInChildren<Level>();
}

void SmallLevelPage::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &SmallLevelPage::RefreshView);
    ScrollToNewestLevel();
}

void SmallLevelPage::OnEnable() {
    RefreshView();
    ScrollToNewestLevel();
}

void SmallLevelPage::ScrollToNewestLevel() {
    // The chapter that the player is in opens at the newest level, and any other at its first.
    const int place = Progress::NewestLevel() - 1 - BigLevel::LevelCountsInBig * BigLevelIndex();
    const float share = static_cast<float>(place) / (BigLevel::LevelCountsInBig - 1);
    // The layout has to be settled first, since a normalized position depends on the height of the
    // content.
    LayoutGroup::ArrangePending();
    // Position 1 is the top of the list, hence the inversion.
    scrollView->SetVerticalNormalizedPosition(share >= 0 && share <= 1 ? 1 - share : 1);
}

void SmallLevelPage::RefreshView() {
    const int chapter = BigLevelIndex();
    // `at` checks the index here, so the plain lookup below can rely on it.
    background->sprite = chapters.at(chapter).backdrop;
    textTitle->SetText(chapters[chapter].title);
    int level = BigLevel::LevelCountsInBig * chapter;
    // Levels count from 1, so the number is raised before use. The buttons must have been gathered
    // in level order.
    for (const Ref<Level>& button : levels) button->Refresh(++level);

    ShowCoins(*Object().Find<Text>("TopBar/Frame/ButtonCoin/Text"));
    Object().Find<Text>("TopBar/Frame/ButtonStar/Text")->SetText(Progress::StarTotalText());
    RefreshStarGift();
}

void SmallLevelPage::RefreshStarGift() {
    constexpr int kTarget = Configure::ChestStarTargetAmount;
    const int stars = GameDataManager::Instance().GetPlayerStarTaskData().currentStar;
    const SceneObject& box = *Object().Find("Button-Box");
    box.Find<Text>("Text")->SetText(fmt::format("{}/{}", stars, kTarget));
    box.Find<Slider>("Slider")->SetValue(static_cast<float>(stars) / kTarget);

    Skeleton& spineGift = *box.Find<Skeleton>("SpineGift");
    const std::string_view animation = stars >= kTarget ? "gift_idle" : "gift_idle2";
    // The view is redrawn often, and playing the same loop again would start it over each time.
    if (spineGift.CurrentAnimation() != animation) spineGift.Play(animation, true);
}

void SmallLevelPage::OnStarGiftClick() {
    UIManager::Instance().ShowPanel(UIType::StarsRewardPage);
}

void SmallLevelPage::OnAddCoin() {
    GameMainPage::JumpTo(HomeTab::Shop);
}

void SmallLevelPage::OnBack() {
    UIManager::Instance().ShowPanel(UIType::GameMainPage);
    OnClose();
}

}  // namespace Korvane::Vardelle

/*
 * Fills the level buttons of the scrolling map and reacts to their taps. The two cell types get
 * their level through Set, then subscribe to UI_Refresh in OnStart, so that a cell unlocks in
 * place when progress moves on. The plain button holds no level and reads it from its label at the
 * tap. Cells lead to the pre-level panel, the plain button directly into the level.
 */
#include "ui_meta/map/scrolling/level_items.h"

#include "engine/anim/tweens/tweens.h"
#include "engine/core/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/map/progress.h"
#include "ui_meta/map/scrolling/level_group_view.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kSwollen = 1.25f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kBeforeSwell = 0.5f, kWhileSwollen = 0.35f, kAfterSwell = 1;

}  // namespace

void UILevelItem3::Set(int value) {
    level = value;
    ShowNumber(*Object().Find<Text>("Text"), level);
    RefreshView();

    // A locked level counts as having no stars. With 2 stars, ImageStar1 and ImageStar2 show and
    // ImageStar3 does not; with none, the star backgrounds go too.
    const int stars = Progress::IsLocked(level) ? 0 : GameDataManager::Instance().GetLevelStar(level);
    Object().Find("StarBGs")->SetActive(stars > 0);
    for (int star = 1; star <= Progress::kStarsPerLevel; ++star) {
        Object().Find(fmt::format("ImageStar{}", star))->SetActive(star <= stars);
    }
}

void UILevelItem3::OnStart() {
    Object().Get<Button>()->onClick.Add(this, &UILevelItem3::OnClick);
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UILevelItem3::RefreshView);
}

// Updates only what depends on the lock. The number and the stars keep what Set gave them.
void UILevelItem3::RefreshView() {
    const bool open = !Progress::IsLocked(level);
    Object().Get<Button>()->SetInteractable(open);
    Object().Find("Image")->SetActive(open);
    Object().Find("Text")->SetActive(open);
}

void UILevelItem3::OnClick() {
    if (Progress::HasLifeToPlay()) {
        Progress::OfferLevel(level);
    } else {
        UIManager::Instance().ShowPanel(UIType::BuyLife);
    }
}

void UILevelItem2::Set(int value) {
    level = value;
    ShowNumber(*Object().Find<Text>("ImageStarNone/Text"), level);
    RefreshView();
}

void UILevelItem2::OnStart() {
    Object().Get<Button>()->onClick.Add(this, &UILevelItem2::OnClick);
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UILevelItem2::RefreshView);
    // Needs the level from Set, so Set has to come before the start. The test is made once: a cell
    // that becomes the newest later does not begin to pulse. Progress beyond the last level
    // matches no cell.
    if (level == GameDataManager::Instance().LevelProgress()) StartRoutine(Pulse());
}

void UILevelItem2::RefreshView() {
    const bool open = !Progress::IsLocked(level);
    Object().Get<Button>()->SetInteractable(open);
    Object().Find("ImageStarNone")->SetActive(open);
    Object().Find("ImageLock")->SetActive(!open);
}

void UILevelItem2::OnClick() {
    const LevelGroupView& view = *Object().GetInParent<LevelGroupView>();
    // Remembered before the level is offered: when the map is built again, LevelGroupView::OnStart
    // takes these values as the sign to reopen the played level's page.
    GameDataManager::Instance().bigLevelGroupIndex = view.CurLevelGroupIndex();
    GameDataManager::Instance().smallLevelGroupIndex = view.CurSmallGroupIndex();
    Progress::OfferLevel(level);
}

Routine UILevelItem2::Pulse() {
    const Ref<SceneObject> imageLevelOpen = Object().Find("ImageStarNone");
    while (true) {
        co_await WaitSeconds{kBeforeSwell};
        TweenScale(imageLevelOpen, kSwollen, kSwellSeconds);
        // The waits include the tween's own time, as TweenScale is not awaited. One round takes
        // 0.5 + 0.85 + 1.5 = 2.85 seconds.
        co_await WaitSeconds{kSwellSeconds + kWhileSwollen};
        TweenScale(imageLevelOpen, 1, kSwellSeconds);
        co_await WaitSeconds{kSwellSeconds + kAfterSwell};
    }
}

void UILevelItem::OnStart() {
    Object().Get<Button>()->onClick.Add(this, &UILevelItem::OnClick);
}

void UILevelItem::OnClick() {
    // A label that is not a number yields no level, and the tap does nothing.
    if (const auto level = ParseInt(Object().GetInChildren<Text>()->GetText())) {
        Progress::EnterLevelAtOnce(*level);
    }
}

}  // namespace Korvane::Vardelle

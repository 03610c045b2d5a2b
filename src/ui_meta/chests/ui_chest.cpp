#include "ui_meta/chests/ui_chest.h"

#include <algorithm>

#include "engine/anim/clips/animator.h"
#include "engine/core/saturating.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/chests/gift_open_page.h"
#include "ui_meta/chests/static_data.h"
#include "ui_meta/chests/ui_giftbox_tip.h"

namespace Korvane::Vardelle {
namespace {

/// The first gift that is not claimed, and the last once all are. Null when the record has none.
PlayerLevelTaskData* CurrentLevelGift() {
    std::vector<PlayerLevelTaskData>& gifts = GameDataManager::Instance().GetPlayerLevelTaskData();
    if (gifts.empty()) return nullptr;
    const auto waiting = std::ranges::find(gifts, false, &PlayerLevelTaskData::claimed);
    return waiting == gifts.end() ? &gifts.back() : &*waiting;
}

/// The stars that the red chest takes to open, and takes when it opens. A record that asks for none still
/// asks for one, so that an opening always spends something.
int StarsNeeded(const PlayerStarTaskData& record) {
    return std::max(record.targetStar, 1);
}

}  // namespace

void UIChest::OnCreate() {
    Object().Get<Button>()->onClick.Add(this, &UIChest::OnClick);
    TransUnComplete = Object().Find("UnComplete");
    TransComplete = Object().Find("Complete");
    textChestTarget = TransUnComplete->Find<Text>("Text");
    imageStarProgress = TransUnComplete->Find<Image>("ImageStarProgress");
}

void UIChest::OnStart() {
    Refresh();
    // The red chest is redrawn by the stars that land in it, ahead of the record.
    if (isBlueChest) Messenger::AddListener(MessageEvents::UI_Refresh, this, [this] { Refresh(); });
}

void UIChest::Refresh(int unsavedStars) {
    GameDataManager& player = GameDataManager::Instance();
    if (isBlueChest) {
        const PlayerLevelTaskData* gift = CurrentLevelGift();
        if (gift) ShowNumber(*textChestTarget, gift->targetLevel);
        return ShowFull(gift && !gift->claimed && player.LevelProgress() >= gift->targetLevel);
    }

    const int stars = SaturatingAdd(player.GetPlayerStarTaskData().currentStar, unsavedStars);
    const int target = StarsNeeded(player.GetPlayerStarTaskData());
    textChestTarget->SetText(fmt::format("{}/{}", stars, target));
    imageStarProgress->fillAmount = Clamp01(static_cast<float>(stars) / static_cast<float>(target));
    ShowFull(stars >= target);
}

void UIChest::ShowFull(bool full) {
    TransUnComplete->SetActive(!full);
    TransComplete->SetActive(full);
    if (std::exchange(toBeClaimed, full) && !full) Object().Get<Animator>()->Play("ButtonNoAnim");
}

void UIChest::OnClick() {
    // Only what the record holds can be spent, whatever was shown.
    Refresh();
    if (!toBeClaimed) return ShowTip();

    UIManager& panels = UIManager::Instance();
    if (panels.ExistPanel(UIType::GiftOpenPage)) return;
    const auto page = panels.ShowAndGetPanel<GiftOpenPage>(UIType::GiftOpenPage);
    if (!page) return;
    if (isBlueChest) {
        TakeLevelGift(*page);
    } else {
        TakeStarChest(*page);
    }
    page->Grant();
    Refresh();
}

void UIChest::ShowTip() const {
    const auto tip = UIManager::Instance().ShowAndGetPanel<UIGiftboxTip>(UIType::GiftboxTip);
    if (!tip) return;
    tip->giftType = isBlueChest ? UIGiftboxTip::Type::Blue : UIGiftboxTip::Type::Red;
    if (const PlayerLevelTaskData* gift = CurrentLevelGift()) tip->targetLevel = gift->targetLevel;
}

void UIChest::TakeLevelGift(GiftOpenPage& page) {
    PlayerLevelTaskData& gift = *CurrentLevelGift();
    page.SetProps(gift);
    gift.claimed = true;
}

void UIChest::TakeStarChest(GiftOpenPage& page) {
    PlayerStarTaskData& record = GameDataManager::Instance().GetPlayerStarTaskData();
    page.SetProps(StaticData::StarTaskAt(record.starTaskLevel).rewards);
    record.currentStar = std::max(record.currentStar - StarsNeeded(record), 0);
    record.starTaskLevel = SaturatingAdd(record.starTaskLevel, 1);
    record.targetStar = StaticData::StarTaskAt(record.starTaskLevel).requiredStar;
}

}  // namespace Korvane::Vardelle

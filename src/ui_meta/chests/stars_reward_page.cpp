/*
 * Shows the star gift as locked or ready, and pays it out when a ready one is opened. `gift` moves
 * from `Ready` to `Opening` to `Claimed`, and each step checks it, so repeated presses or a late
 * timer do nothing. The state is settled once in `OnStart` and isn't read again from the record
 * while the page is open.
 */
#include "ui_meta/chests/stars_reward_page.h"

#include "engine/anim/clips/animator.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view contentUncomplete = "Get stars to claim gift by\nchallenging levels";
constexpr std::string_view contentComplete = "You can gift by getting\nstar";

constexpr float kSecondsToClaim = 0.8f;

}  // namespace

void StarsRewardPage::FindComponents() {
    btn = DelegateButton("ButtonOK", &StarsRewardPage::OnOK);
    spineGift = FindGameObject<Skeleton>("SpineGift");
}

void StarsRewardPage::OnStart() {
    BaseUIPanel::OnStart();
    m_Animator->SetTrigger("Show");

    const int stars = GameDataManager::Instance().GetPlayerStarTaskData().currentStar;
    const bool ready = stars >= Configure::ChestStarTargetAmount;
    gift = ready ? Gift::Ready : Gift::Locked;
    FindGameObject<Text>("StarCount/Text")
        ->SetText(fmt::format("{}/{}", stars, Configure::ChestStarTargetAmount));
    FindGameObject<Text>("Text-Content")->SetText(ready ? contentComplete : contentUncomplete);
    FindGameObject<Text>("ButtonOK/Text")->SetText(ready ? "Claim" : "OK");
    FindGameObject("effect_glow")->SetActive(ready);
    FindGameObject("ImageGiftBox")->SetActive(!ready);
    spineGift->Play(ready ? "gift_idle" : "gift_idle2", true);
    spineGift->Object().SetActive(ready);
}

void StarsRewardPage::OnOK() {
    if (gift == Gift::Locked) return OnClose();
    if (gift != Gift::Ready) return;
    gift = Gift::Opening;
    // The end of the animation closes the page, while the claim runs on its own timer and may come
    // before or after that.
    spineGift->Play("gift_open", false).onComplete.Add(this, &StarsRewardPage::OnClose);
    CallAfter(kSecondsToClaim, &StarsRewardPage::Claim);
}

void StarsRewardPage::Claim() {
    if (gift != Gift::Opening) return;
    gift = Gift::Claimed;
    GameDataManager::Instance().PlayerStarTaskClaim();
}

void StarsRewardPage::OnFrameCloseComplete() {
    // Pays a gift whose page closes before the timer has fired. If the timer came first, the state
    // is `Claimed` and this does nothing.
    Claim();
    // Calls the base directly, because this class's own `OnClose` would only start the hiding
    // animation again.
    BaseUIPanel::OnClose();
}

}  // namespace Korvane::Vardelle

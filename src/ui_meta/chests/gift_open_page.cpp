/*
 * Plays the opening of a chest as a timed show: the fish swims in, bubbles appear, the props rise
 * one by one, and the claim button pops up last. `SetProps` fills `mapReward`, which both the
 * drawn props and `Grant` use, so the two agree on the amounts. `OnStart` hides everything and
 * sets the show going without waiting for a press. The claim button only bursts the bubbles and
 * closes the page; it grants nothing.
 */
#include "ui_meta/chests/gift_open_page.h"

#include "engine/anim/clips/animator.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/paths/sound_paths.h"
#include "shell/dev/cheat_keys.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/chests/ui_gift_prop.h"

namespace Korvane::Vardelle {
namespace {

/// Of every other kind a chest holds one.
constexpr int kChestCoins = 300;

// The speed of the fish's animation as it rushes in, as it rests and as it blows its bubbles.
constexpr float kRushingPace = 10;
constexpr float kRestingPace = 1;
constexpr float kBlowingPace = 5;

// Seconds.
constexpr float kOpeningPause = 0.15f;
// Shorter than `kUntilBubbles`, so the slowing down has ended before the speeding up begins and
// the two tweens don't fight over `timeScale`.
constexpr float kPaceChange = 2;
constexpr float kSwimIn = 3;
constexpr float kUntilBubbles = 2.25f;
constexpr float kBetweenProps = 0.35f;
constexpr float kButtonPop = 0.75f;
constexpr float kButtonFade = 0.1f;
constexpr float kUntilClosed = 0.85f;

}  // namespace

void GiftOpenPage::OnCreate() {
    btnGetReward = DelegateButton("ButtonGet", &GiftOpenPage::OnGetReward);
    btnComplete = DelegateButton("ButtonComplete", &GiftOpenPage::OnComplete);
}

void GiftOpenPage::SetProps(const PlayerLevelTaskData& gift) {
    SetProps(gift.rewards);
}

void GiftOpenPage::SetProps(const std::vector<std::string>& rewards) {
    for (const std::string& name : rewards) {
        const VideoRewardType type = ParseRewardType(name);
        // Assigning by kind means that a name listed twice still counts once. "Hammer",
        // "BeforeSame" and "Coin" give 1, 1 and 300.
        mapReward[type] = type == VideoRewardType::Coin ? kChestCoins : 1;
    }
    for (std::size_t slot = 0; const auto& [type, amount] : mapReward) {
        if (slot < props.size()) props[slot++]->SetProp(IconOf(type, videoRewardItems), amount);
    }
}

void GiftOpenPage::OnStart() {
    btnComplete->Object().Find<Text>("Text")->SetText("Claim");
    AudioManager::Instance().PlayBGM(Configure::SoundSuccess);
    for (const Ref<UIGiftProp>& prop : props) prop->Object().SetActive(false);
    btnGetReward->Object().SetActive(false);
    btnComplete->Object().SetActive(false);
    fish->timeScale = kRushingPace;
    // The button is already hidden, so its shrinking serves as a short pause before the reveal.
    OnGetReward();
}

void GiftOpenPage::Update() {
    if (!Input().KeyPressed(Key{'q'}) || !CheatKeysWork()) return;
    // The cheat key grants the rewards again, on top of what was given when the chest was opened.
    Grant();
    StartRoutine(Reveal());
}

void GiftOpenPage::OnGetReward() {
    TweenScale(btnGetReward->Object(), 0, kOpeningPause).SetEase(Ease::InSine).OnComplete(this, [this] {
        StartRoutine(Reveal());
    });
}

Routine GiftOpenPage::Reveal() {
    co_await NextFrame{};
    AudioManager::Instance().PlaySound(Configure::sound_ui_giftopen_fish_coming);
    ChangeFishPace(kRestingPace);
    TweenMove(fish->Object(), fishEnd->Position(), kSwimIn).SetEase(Ease::OutBack);
    co_await WaitSeconds{kUntilBubbles};

    fx_paopao->SetActive(true);
    PlayParticles(*fx_paopao);
    ChangeFishPace(kBlowingPace);
    for (const Ref<UIGiftProp>& prop : props) {
        prop->Show();
        co_await WaitSeconds{kBetweenProps};
    }

    // Set to nothing before it is activated, so that it doesn't flash at full size ahead of its
    // animation.
    btnComplete->Object().SetLocalScale(0);
    btnComplete->Object().SetActive(true);
    btnComplete->Object().Get<Animator>()->Play("ButtonPopShow");
    AudioManager::Instance().PlaySound(Configure::sound_ui_button_popin);
    co_await WaitSeconds{kButtonPop};

    btnComplete->Object().Get<Animator>()->CrossFade("ButtonScaleYoyo", kButtonFade);
}

void GiftOpenPage::ChangeFishPace(float timeScale) {
    // Starts from the current pace, so a change never jumps.
    TweenValue(this, fish->timeScale, timeScale, kPaceChange, [this](float pace) { fish->timeScale = pace; });
}

void GiftOpenPage::OnComplete() {
    // A second press would burst the props and schedule the closing again.
    btnComplete->SetInteractable(false);
    for (const Ref<UIGiftProp>& prop : props) prop->Hide();
    // Leaves the props time to vanish, which takes them about half a second.
    After(kUntilClosed, [this] {
        OnClose();
        AudioManager::Instance().PlayBGMMenu();
    });
}

}  // namespace Korvane::Vardelle

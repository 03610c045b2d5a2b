/*
 * Stages the win as a chain of steps. Show switches the panel on, OnStart plays the music and
 * triggers the show animation, and OnFrameShowComplete starts the Celebrate routine at its end.
 * Celebrate lands the stars, opens the gift, sends out the coin badge and then brings up the
 * buttons; the fireworks run on in a routine of their own. Whether a video is on offer is asked
 * once, in OnCreate, and decides which buttons appear.
 */
#include "ui_level/dialogs/ui_win.h"

#include "board/board.h"
#include "engine/anim/clips/animator.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "host/android_sdk_manager.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "shell/scenes/loading_manager.h"
#include "ui_level/bars/ui_top.h"
#include "ui_level/dialogs/float_coin.h"
#include "ui_level/widget_helpers.h"
#include "ui_meta/map/level_select_scene_controller.h"

namespace Korvane::Vardelle {
namespace {

// The celebration's steps, in seconds.
constexpr float starFlyAnimLength = 0.25f;
constexpr float starShowInterval = 0.2f;
constexpr float kGiftSoundDelay = 0.5f;
constexpr float kGiftOpening = 0.45f;
constexpr float kButtonsDelay = 0.15f;

constexpr std::string_view strStarAnim = "StarShowType2";

constexpr int kFireworkCount = 7;
constexpr float kShortestFireworkPause = 0.2f;
constexpr float kLongestFireworkPause = 0.5f;
constexpr int kFireworkScale = 20;

}  // namespace

void UIWin::OnCreate() {
    btnQuit = BindButton(this, "Content/ButtonQuit", &UIWin::OnQuit);
    btnQuitNoAD = BindButton(this, "Content/ButtonQuitNoAD", &UIWin::OnQuit);
    btnWatchVideo = BindButton(this, "Content/ButtonWatchVideo", &UIWin::OnWatchVideo);
    noAd = !AndroidSDKManager::Instance().HasVideo();
}

void UIWin::Show() {
    Object().SetActive(true);
    DimBehind(Object());
    ShowNumber(*Object().Find<Text>("Content/TextScore"), board->score);
}

void UIWin::OnStart() {
    AudioManager::Instance().PlayBGMSuccess();
    Object().Get<Animator>()->SetTrigger("Show");
}

void UIWin::OnFrameShowComplete() {
    StartRoutine(Celebrate());
}

void UIWin::PlayEffect() {
    RestartEffect(*fxSunShines);
}

Routine UIWin::Celebrate() {
    const int earned = board->Star();
    // The waits are kept for stars that were not earned, so the gift opens at the same moment
    // whatever the result: three flights of 0.25 and two pauses of 0.2 make 1.15 seconds.
    for (int index = 0; index < std::ssize(stars); ++index) {
        const StarSlot slot = stars[index];
        if (index > 0) co_await WaitSeconds{starShowInterval};
        if (index < earned) {
            slot.star->SetActive(true);
            slot.star->Get<Animator>()->Play(strStarAnim);
        }
        co_await WaitSeconds{starFlyAnimLength};
        if (index < earned) {
            slot.fxCoinGlow->SetActive(true);
            slot.fxCoinStar->SetActive(true);
            // The sound is picked by the star's index, so kStarSounds needs an entry for each
            // slot.
            AudioManager::Instance().PlaySound(Configure::kStarSounds[index]);
        }
    }

    // This doesn't hold up the routine. The sound is due 0.5 seconds from here and the wait below
    // ends after 0.45, so it falls just after the badge sets out.
    After(kGiftSoundDelay, [] { AudioManager::Instance().PlaySound(Configure::sound_ui_win_gift_open); });
    goGiftbox->Play("open", false);
    goGiftbox->Queue("open_idle", true);
    co_await WaitSeconds{kGiftOpening};

    PlayEffect();
    // The badge takes the top bar's count, which includes the 20 that every win pays. It has to be
    // set before the video button is used, since OnWatchVideo reads the amount back from the
    // badge.
    floatCoin->SetNumber(board->topUI->CoinCount());
    floatCoin->MoveTo();
    co_await WaitSeconds{kButtonsDelay};

    // Without a video there is one quit button alone; with one, the other quit button stands
    // beside the offer. Both quit buttons call OnQuit.
    btnQuitNoAD->Object().SetActive(noAd);
    btnQuit->Object().SetActive(!noAd);
    btnWatchVideo->Object().SetActive(!noAd);
    StartRoutine(SetOffFireworks());
}

Routine UIWin::SetOffFireworks() {
    // The places are listed before the first firework is made. Fireworks are put under the same
    // root, so a list taken later could pick an earlier firework as a place.
    const std::vector<Ref<SceneObject>> places = fireworkPositionsRoot->Children();
    for (int fireworkNum = 0; fireworkNum < kFireworkCount; ++fireworkNum) {
        const Ref<SceneObject> firework = Instantiate("Firework", fxFirework, fireworkPositionsRoot);
        firework->SetPosition(LookRandom().Pick(places)->Position());
        firework->SetLocalScale(static_cast<float>(LookRandom().Range(kFireworkScale, kFireworkScale + 2)));
        // With six pauses of 0.2 to 0.5 seconds between seven fireworks, the last goes off about
        // 1.2 to 3 seconds after the first.
        const float fireworkTime = LookRandom().Range(kShortestFireworkPause, kLongestFireworkPause);
        co_await WaitSeconds{fireworkTime};
    }
}

void UIWin::OnWatchVideo() {
    btnWatchVideo->SetInteractable(false);
    // Read before the count starts, because the badge's number climbs with the tween. With 35
    // coins the badge runs to 70 and the account gets 35 more, as the first 35 were saved before
    // the panel showed.
    const int coins = floatCoin->GetCurrentNumber();
    floatCoin->NumberX2();
    AndroidSDKManager::Instance().Use("video_win");
    AndroidSDKManager::Instance().ShowVideo(false, btnWatchVideo);

    GameDataManager::Instance().AddCoins(coins);
    ShowNumber(*board->topUI->textCoin, 2 * coins);
}

void UIWin::OnQuit() {
    AndroidSDKManager::Instance().ShowInterstitial(SDKAgent::PAGE_SUCCESS);
    Object().Get<Animator>()->SetTrigger("Hide");
    // The callback captures nothing, so it doesn't depend on this panel, whose scene is being
    // left. Without a map controller to find, the win is simply not marked.
    LoadingManager::Instance().LoadScene(Configure::LevelSelect, [] {
        if (const auto map = FindComponent<LevelSelectSceneController>()) map->win = true;
    });
}

}  // namespace Korvane::Vardelle

/*
 * Plays out a win as a timed routine. Run resets the star objects, locks the level button and
 * takes one of two paths: with a full chest the button changes at once, otherwise the stars first
 * pop up and fly to the chest. On both paths StepProgress then adds the stars, raises the level
 * and announces an episode that opens with it. Tweens run beside the routine, so its pauses must
 * leave the stars time to arrive.
 */
#include "ui_meta/home/star_flow.h"

#include <algorithm>
#include <array>

#include "engine/anim/clips/animator.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/saturating.h"
#include "fx/audio/audio_manager.h"
#include "shell/config/configure.h"
#include "shell/config/tables/data_prefab.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/chests/ui_chest.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

// The flow's pauses, in seconds.
constexpr std::array kAfterPopUp{0.25f, 0.25f, 0.3f};
constexpr float kBetweenFlights = 0.25f;
constexpr float kAfterFlights = 1.25f;
constexpr float kAfterBump = 0.35f;
constexpr float kAfterSparkle = 0.85f;
constexpr float kBeforeFinish = 0.1f;

constexpr float kPopUpSeconds = 0.35f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kTilt = -30, kTiltSeconds = 0.35f, kTiltHold = 0.1f;
constexpr float kShrunk = 0.2f, kShrinkSeconds = 2;

void AnnounceEpisode() {
    if (Progress::CurrentEpisode() == 0) return;
    const auto& episodes = DataPrefab::Instance()->episodeDatas;
    // Runs after the progress has moved on, and needs an equal unlock level: if an episode opens
    // at 21, reaching 21 announces it and reaching 22 finds no entry.
    const auto opened =
        std::ranges::find(episodes, Progress::NewestLevel(), &DataPrefab::EpisodeData::UnlockLevel);
    if (opened == episodes.end()) return;
    UIManager::Instance().ShowPanel(UIType::UIPanelEpisodeUnlock, *opened);
    AudioManager::Instance().PlaySound(Configure::sound_episode_unlock);
}

void StepProgress(int starCount) {
    GameDataManager& player = GameDataManager::Instance();
    // A reference into the player's own data, so the sum is in place before the progress is saved.
    // At the last level there is no progress to move, and the stars are saved by themselves.
    int& chestStars = player.GetPlayerStarTaskData().currentStar;
    chestStars = SaturatingAdd(chestStars, starCount);
    if (player.LevelProgress() >= GameDataManager::totalLevelNum) return player.SaveData();
    player.SetLevelProgress(player.LevelProgress() + 1);
    AnnounceEpisode();
}

}  // namespace

void StarFlow::OnCreate() {
    for (const Ref<SceneObject>& star : stars) starPlaces.push_back(star->LocalPosition());
    SetPlaying(false);
}

void StarFlow::Play(std::function<void()> onFinish) {
    flow = StartRoutine(Run(std::move(onFinish)));
}

Routine StarFlow::Run(std::function<void()> onFinish) {
    GameDataManager& player = GameDataManager::Instance();
    // Capped at the number of star objects, since the index reaches into the stars, their pauses
    // and their sounds.
    const int starCount =
        std::min(player.GetLevelStar(player.LevelProgress()), static_cast<int>(stars.size()));
    const PlayerStarTaskData chest = player.GetPlayerStarTaskData();
    ResetStars();
    SetPlaying(true);
    uichest->Refresh();

    if (chest.currentStar >= chest.targetStar) {
        BumpButton();
        co_await WaitSeconds{kAfterBump};
        SparkleButton();
        StepProgress(starCount);
        co_await WaitSeconds{kAfterSparkle};
    } else {
        auto flight = FlyStars(starCount);
        co_await flight;
        BumpButton();
        SparkleButton();
        co_await WaitSeconds{kAfterSparkle};
        // Comes after the waits, so a flow that is stopped while stars are in the air has not
        // touched the player's data.
        StepProgress(starCount);
        co_await WaitSeconds{kBeforeFinish};
    }

    uichest->Refresh();
    SetPlaying(false);
    onFinish();
}

Routine StarFlow::FlyStars(int starCount) {
    for (int index = 0; index < starCount; ++index) {
        PopUp(index);
        const float pause = kAfterPopUp.at(index);
        co_await WaitSeconds{pause};
    }
    for (int index = 0; index < starCount; ++index) {
        Fly(index);
        co_await WaitSeconds{kBetweenFlights};
    }
    // Three stars take 0.8 seconds to pop up and 0.75 to set off. The last one leaves 0.25 seconds
    // before this wait begins, which gives its flight of 0.75 seconds time to land.
    co_await WaitSeconds{kAfterFlights};
}

void StarFlow::SetPlaying(bool playing) {
    btnEnterLevel->SetInteractable(!playing);
    starTarget->Parent()->SetActive(playing);
}

void StarFlow::ResetStars() {
    starTarget->Find("Sparkles")->SetActive(false);
    for (std::size_t index = 0; index < stars.size(); ++index) {
        SceneObject& star = *stars[index];
        // A tween left from an interrupted flow would go on moving the star after it has been put
        // back.
        KillTweensOf(star);
        star.SetActive(false);
        star.SetLocalScale(0);
        star.SetLocalPosition(starPlaces[index]);
    }
}

void StarFlow::PopUp(int index) {
    stars[index]->SetActive(true);
    TweenScale(stars[index], 1, kPopUpSeconds).SetEase(Ease::OutBounce);
    AudioManager::Instance().PlaySound(Configure::kStarSounds.at(index));
}

void StarFlow::Fly(int index) {
    const Ref<SceneObject> star = stars[index];
    TweenSequence(star)
        .Then(TweenRotate(star, kTilt, kTiltSeconds))
        .Wait(kTiltHold)
        .Then(TweenRotate(star, 0, kTiltSeconds));
    // Outlasts the flight of 0.75 seconds, so the star is hidden on arrival before it has shrunk
    // all the way to 0.2.
    TweenScale(star, kShrunk, kShrinkSeconds);
    TweenMove(star, starTarget->Position(), kFlightSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this, index] {
            stars[index]->SetActive(false);
            RestartEffect(*starTarget->Find("Sparkles"));
            AudioManager::Instance().PlaySound(Configure::sound_star_1);
            // Flights are equally long and start in order, so index + 1 is the number of stars
            // that have landed so far.
            uichest->Refresh(index + 1);
        });
}

void StarFlow::BumpButton() {
    btnEnterLevel->Object().Get<Animator>()->Play("button_idle");
    AudioManager::Instance().PlaySound(Configure::sound_level_button_change);
}

void StarFlow::SparkleButton() {
    RestartEffect(*btnEnterLevel->Object().Find("effect_UI_Button1"));
}

}  // namespace Korvane::Vardelle

// The coins and lives that fly from the team's lists to the top bar.

#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/home/user_name_generator.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kCoinDip = 1;
constexpr float kCoinDipSeconds = 0.35f;
constexpr float kCoinRiseSeconds = 0.65f;
constexpr float kTrailLingers = 3;

constexpr float kQuickestLife = 0.55f;
constexpr float kSlowestLife = 0.75f;
/// How far a life swings out, for each unit that it has to go.
constexpr float kLifeBend = 0.6f;

Ref<SceneObject> Launch(std::string_view path, Vec3 position) {
    const Ref<SceneObject> flyer = InstantiateAt(path, position);
    DrawOverBars(*flyer);
    return flyer;
}

}  // namespace

void GameMainPage::CollectCoin(Vec3 coinFlyStartPos) {
    const Ref<SceneObject> coin = Launch(Configure::FlyingCoin, coinFlyStartPos);
    flyingCoins.push_back(coin);
    const Ref<SceneObject> trail =
        ParticleManager::Instance().SpawnParticle(Configure::effect_coin_trail, coinFlyStartPos);
    DrawOverBars(*trail, SortingOrders::UI_Top);

    TweenSequence(coin)
        .Then(TweenMoveY(coin, coinFlyStartPos.y - kCoinDip, kCoinDipSeconds).SetEase(Ease::OutSine))
        .Then(TweenMove(coin, coinFlyEndPos->Position(), kCoinRiseSeconds).SetEase(Ease::InSine))
        .OnUpdate(trail, [coin, trail] { trail->SetPosition(coin->Position()); })
        .OnComplete(this, [this, coin, trail] {
            Destroy(trail, kTrailLingers);
            AudioManager::Instance().PlaySound(Configure::sound_coin_add);
            LandCoin(coin);
        });
    AudioManager::Instance().PlaySoundCollect();
}

void GameMainPage::LandCoin(Ref<SceneObject> coin) {
    if (std::erase(flyingCoins, coin) == 0) return;
    Destroy(coin);
    GameDataManager::Instance().AddCoins(1);
}

void GameMainPage::CollectLife(Vec3 lifeFlyStartPos) {
    flyingLives.push_back(Launch(Configure::FlyingLife, lifeFlyStartPos));
    StartRoutine(FlyLife(flyingLives.back()));
}

Routine GameMainPage::FlyLife(Ref<SceneObject> life) {
    const Vec3 start = life->Position(), target = lifeFlyEndPos->Position();
    const BowedLine course{start, target, kLifeBend * FlatDistance(start, target)};
    auto flight = OverTime(LookRandom().Range(kQuickestLife, kSlowestLife), [life, course](float part) {
        if (life) life->SetPosition(course.At(part));
    });
    co_await flight;
    LandLife(life);
}

void GameMainPage::LandLife(Ref<SceneObject> life) {
    if (std::erase(flyingLives, life) == 0) return;
    Destroy(life);
    GameDataManager& player = GameDataManager::Instance();
    if (!player.IsLifeMax()) return player.LifeUp();

    // Its place was filled while it flew, so it goes back to wait.
    player.GetLivesData().push_back({UserNameGenerator::GenerateRandomFromConfig()});
    player.SaveData();
}

void GameMainPage::LandFlights() {
    while (!flyingCoins.empty()) LandCoin(flyingCoins.back());
    while (!flyingLives.empty()) LandLife(flyingLives.back());
}

}  // namespace Korvane::Vardelle

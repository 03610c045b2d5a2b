// The coins and lives that fly from the team's lists to the top bar once they have been given.

#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/flight.h"
#include "shell/config/configure.h"
#include "shell/player/game_data_manager.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/lives/ui_bar_life.h"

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
    ++coinsArriving;
    ShowCounts();
    StartRoutine(FlyCoin(coinFlyStartPos));
}

Routine GameMainPage::FlyCoin(Vec3 start) {
    co_await NextFrame{};
    const Ref<SceneObject> coin = Launch(Configure::FlyingCoin, start);
    flyingCoins.push_back(coin);
    const Ref<SceneObject> trail =
        ParticleManager::Instance().SpawnParticle(Configure::effect_coin_trail, start);
    DrawOverBars(*trail, SortingOrders::UI_Top);

    // The dip and the rise take 0.35 and 0.65 seconds, one second in all. The end position is read
    // here, when the sequence is built, so a counter that moves later is not followed.
    TweenSequence(coin)
        .Then(TweenMoveY(coin, start.y - kCoinDip, kCoinDipSeconds).SetEase(Ease::OutSine))
        .Then(TweenMove(coin, coinFlyEndPos->Position(), kCoinRiseSeconds).SetEase(Ease::InSine))
        .OnUpdate(trail, [coin, trail] { trail->SetPosition(coin->Position()); })
        .OnComplete(this, [this, coin, trail] {
            // The trail outlives its coin by three seconds; destroying both together would cut it
            // off in view.
            Destroy(trail, kTrailLingers);
            AudioManager::Instance().PlaySound(Configure::sound_coin_add);
            LandCoin(coin);
        });
    AudioManager::Instance().PlaySoundCollect();
}

// Both the end of the tween and LandFlights come here. Whichever is first takes the coin off the
// list, and the other finds nothing to erase and returns, so coinsArriving drops once for a coin.
// The parameter is a copy because LandFlights passes an element of the very list that is erased
// from.
void GameMainPage::LandCoin(Ref<SceneObject> coin) {
    if (std::erase(flyingCoins, coin) == 0) return;
    Destroy(coin);
    --coinsArriving;
    ShowCounts();
}

void GameMainPage::CollectLife(Vec3 lifeFlyStartPos) {
    flyingLives.push_back(Launch(Configure::FlyingLife, lifeFlyStartPos));
    ShowCounts();
    StartRoutine(FlyLife(flyingLives.back()));
}

// The life is passed by value, since the routine outlives the call and the list it came from may
// change meanwhile.
Routine GameMainPage::FlyLife(Ref<SceneObject> life) {
    const Vec3 start = life->Position(), target = lifeFlyEndPos->Position();
    // The swing grows with the distance: 10 units to go give a bend of 6.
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
    ShowCounts();
}

void GameMainPage::LandFlights() {
    while (!flyingCoins.empty()) LandCoin(flyingCoins.back());
    while (!flyingLives.empty()) LandLife(flyingLives.back());
    // Coins that were given in the frame that the page went never set off.
    coinsArriving = 0;
    ShowCounts();
}

// Coins on their way are held back from the counter: with 100 coins and two in flight it reads 98,
// then 99 and 100 as they land.
void GameMainPage::ShowCounts() {
    // The page may be going with its scene.
    if (textCoin)
        ShowNumber(*textCoin, SaturatingAdd(GameDataManager::Instance().CoinCount(), -coinsArriving));
    if (!uiBarLife) return;
    // The bar subtracts these itself. The list's size is enough here because a life joins the list
    // as soon as it is collected, unlike a coin.
    uiBarLife->livesArriving = static_cast<int>(flyingLives.size());
    uiBarLife->RefreshView();
}

}  // namespace Korvane::Vardelle

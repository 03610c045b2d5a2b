/*
 * Deals with blows that wear a piece down: a firefly box counting to zero, a factory's basket, the
 * movable oil on a piece, and the end of a time bomb. Counters hold the state, and the sprite or
 * number shown is set anew with each change. A box whose count runs out goes on to Destroy, while
 * a factory starts over in FactoryProduceComplete.
 */
#include <fmt/format.h>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/scene/scene.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/fly_object.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/layers/cell_layers.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view kFishbowlPath = "Prefabs/FlyObjectInGame/Fishbowl";
/// A factory takes the blows of one match as one.
constexpr float kFactoryCooldownSeconds = 0.2f;
constexpr float kFactoryPollSeconds = 0.1f;
constexpr float kOilSplashSeconds = 3;
/// For how long a piece whose oil took a blow is spared the next.
constexpr float kOilGraceSeconds = 0.25f;

void FlyFishbowlAway(Vec3 from, const Board& board) {
    SceneObject& bowl = *InstantiateAt(kFishbowlPath, from);
    // Only x comes from the target. The bowl keeps its own height and depth, so its goal lies
    // straight to the side.
    bowl.Get<FlyObject>()->BezierFly({board.fishbowlTargetPos->Position().x, from.y, from.z});
}

/// The targets count a layer only when its last coat goes.
void BlowAwayLayers(Node& cell, Board& board) {
    // Taken off the cell before the board is told. Setting the type to the last coat makes a
    // thicker layer count in one go.
    if (const Ref<Oil> oil = std::exchange(cell.oil, nullptr)) {
        oil->type = OilType::Oil1;
        board.CollectOil(*oil);
        Destroy(oil->Object());
    }
    if (const Ref<Lock> lock = std::exchange(cell.lockScript, nullptr)) {
        lock->type = LockType::Lock1;
        board.CollectLock(*lock);
        Destroy(lock->Object());
    }
}

}  // namespace

void Item::OnHit() {
    if (node->HasUpperSymbol()) return;
    if (IsFireflyBox()) HitFireflyBox();
    if (IsFactory()) HitFactory();
}

void Item::HitFireflyBox() {
    // Keeps hits on a box that is already spent from counting again.
    if (layerNumber <= 0) return;
    --layerNumber;
    AudioManager::Instance().PlaySound(Configure::SoundItemFirefly);
    // Goes to the board directly, not through OfferToTargets, whose flag would let only the first
    // hit through.
    GetBoard().CollectItem(*this);
    Object().Find<TextRenderer>("Number")->text = std::to_string(layerNumber);
    if (layerNumber > 0) return;

    FlyFishbowlAway(Object().Position(), GetBoard());
    // Must be forced, because Destroyable refuses a firefly box.
    Destroy(true, true);
}

void Item::HitFactory() {
    if (inProducing || Time::Now() < hitTimer) return;
    hitTimer = Time::Now() + kFactoryCooldownSeconds;
    // From 3 hits left, two blows show 2 and then 1, and the third starts production.
    if (basketHitsLeft > 1) return ShowBasket(basketHitsLeft - 1);

    GetBoard().FlightStarted();
    StartRoutine(StartFactoryProduce());
}

Routine Item::StartFactoryProduce() {
    // Blows are refused until FactoryProduceComplete, since the wait and the production may
    // outlast the cooldown.
    inProducing = true;
    while (GetBoard().DestroyingItem() > 0) co_await WaitSeconds{kFactoryPollSeconds};
    GetBoard().FactoryProduce(this);
}

void Item::FactoryProduceComplete() {
    inProducing = false;
    ShowBasket(kHitsToFillBasket);
}

void Item::ShowBasket(int hitsLeft) {
    basketHitsLeft = hitsLeft;
    SetSpriteOf(*Object().Child(0), fmt::format("{}{}_{}", Configure::factoryPrefix, color - 1, hitsLeft));
}

// Takes off one coat. The piece under it stays, even when the last coat goes.
void Item::MovableOilExplode() {
    ParticleManager::Instance().SpawnParticle(Configure::FX_Explosion_MoveOilPrefix, Object().Position(),
                                              nullptr, kOilSplashSeconds);
    if (const int layers = --movableOil->layerNumber; layers > 0) {
        SetSpriteOf(movableOil->Object(), Numbered(Configure::MovableOil, layers));
    } else {
        engine::Destroy(std::exchange(movableOil, nullptr)->Object());
    }
    // Destroy has set `destroying` by now. Unless it is cleared again, the piece would refuse
    // later blows.
    ResetDestroyingDelay(kOilGraceSeconds);
}

void Item::SetTimebombNumber(int value) {
    timebombNumber = value;
    SetSpriteOf(*Object().Find("timer_bomb/bomb_timer_frame/num"),
                Numbered(Configure::timebombNumberPrefix, value));
}

// Bypasses Destroy altogether: there is no tween, score or successor, and the layers on the cell
// go whole, however thick.
void Item::TimebombBomb() {
    ParticleManager::Instance().SpawnParticle(Configure::effect_shijianboom, Object().Position());
    BlowAwayLayers(*node, GetBoard());
    if (HoldsItsCell()) node->item = nullptr;
    engine::Destroy(Object());
}

}  // namespace Korvane::Vardelle

// Each special that a match makes charges the ring on the bottom bar. A full ring makes a rainbow.

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "board/core/piece_choice.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "fx/effects/particle_manager.h"
#include "fx/flights/bezier_util.h"
#include "fx/flights/flight.h"
#include "fx/flights/fly_object.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/util/util.h"
#include "ui_level/bars/ui_bottom.h"

namespace Korvane::Vardelle {
namespace {

// Both ends of the spark's path are put at this depth, so it travels in one plane whatever the
// depth of the match or the bar.
constexpr float kSparkDepth = 80;
constexpr float kSparkSpeed = 12;
constexpr float kSparkTailSeconds = 0.5f;

constexpr float kMarkToFlash = 0.35f;
constexpr float kFlashToFlight = 1;
constexpr float kArrivalToRainbow = 0.1f;

/// In degrees from straight up. The length of the path decides when the points count, so this is play.
float DrawSparkAngle() {
    Random& random = PlayRandom();
    // The two ranges lie near straight down and near straight up, so no spark is given a sideways
    // angle.
    return random.Range(0, 2) == 0 ? random.Range(-180.0f, -145.0f) : random.Range(-30.0f, 0.0f);
}

// Unlike the gift box's choice, this accepts a cookie under an upper layer: the cookie is changed
// in place, not destroyed, so the layer takes no blow.
Ref<Item> GetCanChangeTypeCookieItem(const Board& board) {
    return DrawPiece(board, [](const Item& piece) { return IsOpenCookie(piece) && IsAtRest(piece); });
}

/// The cookie that a full charge is aiming at. It is marked, and kept out of play until it is released.
class ChargeTarget {
public:
    /// Chooses a cookie unless it has one that is still fit, and says whether it has one now.
    bool Secure(const Board& board) {
        // A held cookie stays the target as long as it is still a cookie and not dying. Calling
        // this again after each wait is therefore cheap and moves the marker just when it must.
        if (cookie && cookie->IsCookie() && !cookie->destroying) return true;
        // The old cookie is set free before another is drawn. Otherwise it would stay locked with
        // nothing left to unlock it.
        Release();
        cookie = GetCanChangeTypeCookieItem(board);
        if (!cookie) return false;

        Hold(true);
        marker = ParticleManager::Instance().SpawnParticle(Configure::effect_jellyfish_target, {},
                                                           cookie->Object(), ParticleManager::kKeep);
        return true;
    }

    void Release() {
        if (cookie) Hold(false);
        Destroy(marker);
    }

    // To be called after Secure has returned true, as the reference is followed without a test.
    Item& Cookie() const { return *cookie; }

private:
    void Hold(bool held) {
        // The four flags go together: the cookie must not fall, die, match or be swapped during
        // the 1.35 seconds before the flight, nor during the flight itself.
        cookie->disableFilldown = cookie->disableDestroy = cookie->disableMatch = cookie->disableSwap = held;
    }

    Ref<Item> cookie;
    Ref<SceneObject> marker;
};

// Ends a tenth of a second after the landing, so the burst is seen before the caller puts the
// rainbow there.
Routine FlyCharge(Vec3 start, Vec3 end) {
    const Ref<SceneObject> charge = InstantiateAt(Configure::ChargeMagic, start);
    ParticleManager::Instance().SpawnParticle(Configure::effect_energy_full_recycle, {}, charge);
    AudioManager::Instance().PlaySound(Configure::sound_charge_fly);
    auto flight = charge->Get<FlyObject>()->Fly(end, start);
    co_await flight;
    ParticleManager::Instance().SpawnParticle(Configure::effect_energy_trigger, end);
    co_await WaitSeconds{kArrivalToRainbow};
}

}  // namespace

void Board::AddChargePoint(int count, Vec3 startPos) {
    // The states are compared by order, so BonusTime and whatever comes after it in the enum take
    // no more charge.
    if (state >= GameState::BonusTime) return;

    const Vec3 start{Vec2{startPos}, kSparkDepth};
    const Vec3 ring{Vec2{bottomUI->effectCenter->Position()}, kSparkDepth};
    const Ref<SceneObject> spark = InstantiateAt(Configure::effect_juneng_fly, start);
    // Hidden until the tween starts, so no spark stands still at the match beforehand.
    spark->SetActive(false);
    TweenPath(spark, BezierUtil::GetParaCurvePath(start, ring, DrawSparkAngle()), {.speed = kSparkSpeed})
        .SetEase(Ease::InSine)
        .OnStart(this, [spark] { spark->SetActive(true); })
        .OnComplete(this, [this, spark, count] {
            Destroy(spark, kSparkTailSeconds);
            // The points are added to the charge as it is on arrival, not at the launch. With 3
            // points and two sparks of 1 in flight, the first makes 4 and the second 5.
            SetChargePoint(chargePoint + count);
            bottomUI->OnHit();
        });
}

void Board::SetChargePoint(int value) {
    if (GameFlowController::IsGameFail()) return;

    // The exchange stores the new value and returns the old one: going from 7 to 9 gives 2.
    const int gained = value - std::exchange(chargePoint, value);
    // The ring receives the gain as a share of the need, so 2 points of 10 add 0.2. It is added up
    // because several gains may come in before the ring has caught up.
    bottomUI->magicToolProgressFillAmountAdd +=
        static_cast<float>(gained) / static_cast<float>(std::max(MagicChargeNeed, 1));
    // Points that arrive while a charge is running are kept, and count at the next call after it
    // has ended.
    if (value < MagicChargeNeed || inMagicCharging) return;
    // The surplus carries over: 12 points against a need of 10 leave 2.
    chargePoint -= MagicChargeNeed;
    OnMagicChargeComplete();
}

void Board::OnMagicChargeComplete() {
    if (!inMagicChargeWait && !abandoned) StartRoutine(MagicChargeCoroutine());
}

Routine Board::MagicChargeCoroutine() {
    ChargeTarget target;
    // This comes before any flag or flight is set, so leaving here has nothing to undo.
    if (!target.Secure(*this)) co_return;

    // This flag covers the whole run and bars a second one. inMagicCharging follows when the ring
    // flashes and holds back further full charges.
    inMagicChargeWait = true;
    FlightStarted();
    co_await WaitSeconds{kMarkToFlash};
    inMagicCharging = true;
    bottomUI->OnChargeFull();
    co_await WaitSeconds{kFlashToFlight};

    // The target may have been lost during the waits. Securing it again picks the cell before the
    // flight is aimed.
    if (target.Secure(*this)) {
        const Vec3 ring = InFlightPlane(Util::GetUIItemPosition(bottomUI->imageMagicToolProgress->Object()));
        auto flight = FlyCharge(ring, target.Cookie().node->Object().Position());
        co_await flight;
    }
    // It may also have been lost in the flight, and then the rainbow appears on another cookie.
    // With none to be had, the steps below still run and close the charge.
    if (target.Secure(*this)) target.Cookie().ChangeTo(ItemType::CookieRainbow);

    // The hold has to go before the search for matches, since a held piece is barred from
    // matching.
    target.Release();
    inMagicChargeWait = inMagicCharging = false;
    FlightEnded();
    SetNeedFindMatches(true);
}

}  // namespace Korvane::Vardelle

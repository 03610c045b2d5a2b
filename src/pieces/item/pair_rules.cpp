#include "pieces/item/pair_rules.h"

#include "board/board.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle::PairRules {
namespace {

void RainbowDestroy(Item& rainbow, Item& other) {
    Board& board = rainbow.GetBoard();
    if (other.IsCookieRainbow()) {
        board.TwoRainbowDestroy(rainbow, other);
    } else if (other.IsBreaker()) {
        board.RainbowWithBreaker(rainbow, other);
    } else if (other.IsCookie() || other.IsCoconut() || other.IsEgg() || other.IsTimebomb()) {
        board.RainbowDestroy(rainbow, other);
    }
}

void ColRomBreakerDestroy(Item& breaker, Item& other) {
    breaker.effect = IsColumnBreaker(breaker.type) ? BreakerEffect::Column : BreakerEffect::Row;
    other.effect = BreakerEffect::None;
    breaker.Destroy(false, false);
}

void BombBreakerDestroy(Item& bomb) {
    bomb.SetToSecondBomb();
    bomb.Destroy(false, false);
}

/// A special that was swapped with an ordinary piece goes off by itself.
void SetOffAlone(Item& special, Item& other) {
    if (special.IsColOrRowBreaker() && other.Movable()) return ColRomBreakerDestroy(special, other);
    if (!other.IsCookie() && !other.Movable()) return;
    if (special.IsBombBreaker()) return BombBreakerDestroy(special);
    if (special.IsButterfly()) special.Destroy(false, true);
}

/// The cross takes the partner in its sweep.
void TwoColRowCombineDestroy(Item& dragged, Item& partner) {
    dragged.effect = BreakerEffect::Cross;
    dragged.Destroy(false, false);
    dragged.playDestroyAudio = partner.playDestroyAudio = false;
}

void TwoBombCombineDestroy(Item& dragged, Item& partner) {
    for (Item* bomb : {&dragged, &partner}) {
        bomb->effect = BreakerEffect::BigBomb;
        BombBreakerDestroy(*bomb);
    }
}

void BombAndColRowBreakerCombineDestroy(Item& dragged, Item& partner) {
    dragged.effect = BreakerEffect::BigCross;
    dragged.GetBoard().inBigCross = true;
    for (Item* piece : {&dragged, &partner}) {
        piece->Destroy(false, true);
        piece->playDestroyAudio = false;
    }
}

BreakerEffect EffectOfCarrying(const Item& cargo) {
    if (cargo.IsButterfly()) return BreakerEffect::TwoButterfly;
    if (cargo.IsBombBreaker()) return BreakerEffect::ButterflyAndBomb;
    return IsColumnBreaker(cargo.type) ? BreakerEffect::ButterflyAndCol : BreakerEffect::ButterflyAndRow;
}

/// The butterfly flies off with the other special's power, which leaves that one a plain cookie.
void ButterflyAndBreakerDestroy(Item& butterfly, Item& cargo) {
    butterfly.effect = EffectOfCarrying(cargo);
    cargo.ChangeToNormalCookie();
    cargo.isSecondBomb = false;
    cargo.Destroy(false, true);
    butterfly.Destroy(false, true);
}

}  // namespace

void FootclothSpreadBySwitch(Node& a, Node& b) {
    if (a.footcloth && !b.footcloth) b.LayFootcloth();
    if (b.footcloth && !a.footcloth) a.LayFootcloth();
}

void SetOff(Item& dragged, Item& partner) {
    if (dragged.IsCookieRainbow()) return RainbowDestroy(dragged, partner);
    if (partner.IsCookieRainbow()) return RainbowDestroy(partner, dragged);
    if (!partner.IsBreaker()) return SetOffAlone(dragged, partner);
    if (!dragged.IsBreaker()) return SetOffAlone(partner, dragged);
    if (dragged.IsButterfly()) return ButterflyAndBreakerDestroy(dragged, partner);
    if (partner.IsButterfly()) return ButterflyAndBreakerDestroy(partner, dragged);

    if (dragged.IsBombBreaker() != partner.IsBombBreaker()) {
        BombAndColRowBreakerCombineDestroy(dragged, partner);
    } else if (dragged.IsBombBreaker()) {
        TwoBombCombineDestroy(dragged, partner);
    } else {
        TwoColRowCombineDestroy(dragged, partner);
    }
}

}  // namespace Korvane::Vardelle::PairRules

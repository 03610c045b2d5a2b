/*
 * Decides what two pieces do to each other when a swap brings them together. SetOff looks for a
 * row in `kRules`, first with the dragged piece in front and then the other way round. The row's
 * function marks the pieces with a blast effect and destroys them, or hands the pair to the board
 * when a rainbow is involved. The effects and flags left on the pieces carry the choice into their
 * later destruction.
 */
#include "pieces/item/pair_rules.h"

#include "board/board.h"
#include "level/cells/node.h"
#include "pieces/item.h"

namespace Korvane::Vardelle::PairRules {
namespace {

bool IsRainbow(ItemType type) {
    return type == ItemType::CookieRainbow;
}

bool IsOrdinary(ItemType type) {
    return !IsBreaker(type);
}

// Narrower than IsOrdinary: a plain piece that is not named here finds no row that starts with a
// rainbow.
bool SetsRainbowOff(ItemType type) {
    return IsCookie(type) || IsCoconut(type) || IsEgg(type) || type == ItemType::Timebomb;
}

void RainbowDestroy(Item& rainbow, Item& other) {
    rainbow.GetBoard().RainbowDestroy(rainbow, other);
}

void RainbowAndBreakerDestroy(Item& rainbow, Item& breaker) {
    rainbow.GetBoard().RainbowWithBreaker(rainbow, breaker);
}

void TwoRainbowDestroy(Item& dragged, Item& partner) {
    dragged.GetBoard().TwoRainbowDestroy(dragged, partner);
}

// Only the breaker is destroyed here. The other piece loses any effect it had, so that it adds no
// blast of its own.
void ColRomBreakerDestroy(Item& breaker, Item& other) {
    breaker.effect = IsColumnBreaker(breaker.type) ? BreakerEffect::Column : BreakerEffect::Row;
    other.effect = BreakerEffect::None;
    breaker.Destroy(false, false);
}

void ButterflyBreakerDestroy(Item& butterfly, Item& /*other*/) {
    butterfly.Destroy(false, true);
}

void BombBreakerDestroy(Item& bomb, Item& /*other*/) {
    // Armed before it is destroyed, so that the end of its shrinking leaves a bomb in the cell for
    // the second blast.
    bomb.SetToSecondBomb();
    bomb.Destroy(false, false);
}

/// The cross takes the partner in its sweep.
void TwoColRowCombineDestroy(Item& dragged, Item& partner) {
    dragged.effect = BreakerEffect::Cross;
    dragged.Destroy(false, false);
    dragged.playDestroyAudio = partner.playDestroyAudio = false;
}

void TwoBombCombineDestroy(Item& dragged, Item& partner) {
    // Both bombs get the effect before they go, and LeaveNextBehind hands it on, so the second
    // blasts are big too.
    dragged.effect = partner.effect = BreakerEffect::BigBomb;
    BombBreakerDestroy(dragged, partner);
    BombBreakerDestroy(partner, dragged);
}

// Only the dragged piece carries the cross. The bomb is not armed, so this pairing asks for no
// second blast.
void BombAndColRowBreakerCombineDestroy(Item& dragged, Item& partner) {
    dragged.effect = BreakerEffect::BigCross;
    // Raised before either piece is destroyed, so that it already holds for whatever their
    // destruction sets off.
    dragged.GetBoard().inBigCross = true;
    for (Item* piece : {&dragged, &partner}) {
        piece->Destroy(false, true);
        piece->playDestroyAudio = false;
    }
}

/// The butterfly flies off with the other special's power, which leaves that one a plain cookie.
void Carry(Item& butterfly, Item& cargo, BreakerEffect effect) {
    butterfly.effect = effect;
    // Changed before it is destroyed, so it scores as a cookie, 100 points, instead of going off
    // as a special. Clearing `isSecondBomb` takes away its second round as well.
    cargo.ChangeToNormalCookie();
    cargo.isSecondBomb = false;
    cargo.Destroy(false, true);
    butterfly.Destroy(false, true);
}

void TwoButterflyDestroy(Item& dragged, Item& partner) {
    Carry(dragged, partner, BreakerEffect::TwoButterfly);
}

void ButterflyAndBombDestroy(Item& butterfly, Item& bomb) {
    // Asked while it is still a bomb, it shrinks as quickly as one.
    ButterflyBreakerDestroy(butterfly, bomb);
    // Starts the bomb's shrinking at 0.2 seconds, where a cookie would take 0.5. When Carry
    // destroys both again, `destroying` turns the calls away, but the bomb's `dontDestroyNeighbor`
    // has by then gone from true to false.
    BombBreakerDestroy(bomb, butterfly);
    Carry(butterfly, bomb, BreakerEffect::ButterflyAndBomb);
}

void ButterflyAndColDestroy(Item& butterfly, Item& breaker) {
    Carry(butterfly, breaker, BreakerEffect::ButterflyAndCol);
}

void ButterflyAndRowDestroy(Item& butterfly, Item& breaker) {
    Carry(butterfly, breaker, BreakerEffect::ButterflyAndRow);
}

// The two tests look at types alone, and `apply` gets the pieces in the order in which they
// passed.
struct Rule {
    bool (*isFirst)(ItemType);
    bool (*isSecond)(ItemType);
    void (*apply)(Item& first, Item& second);
};

// The first fitting row wins, so order matters. Two rainbows stand before the row for a rainbow
// and a breaker, and so get their own rule whatever IsBreaker says of them.
constexpr Rule kRules[] = {
    {IsRainbow, SetsRainbowOff, RainbowDestroy},
    {IsRainbow, IsRainbow, TwoRainbowDestroy},
    {IsRainbow, IsBreaker, RainbowAndBreakerDestroy},
    {IsColOrRowBreaker, IsOrdinary, ColRomBreakerDestroy},
    {IsButterfly, IsOrdinary, ButterflyBreakerDestroy},
    {IsBombBreaker, IsOrdinary, BombBreakerDestroy},
    {IsColOrRowBreaker, IsColOrRowBreaker, TwoColRowCombineDestroy},
    {IsBombBreaker, IsBombBreaker, TwoBombCombineDestroy},
    // Listed both ways, so that the dragged piece always comes first.
    {IsBombBreaker, IsColOrRowBreaker, BombAndColRowBreakerCombineDestroy},
    {IsColOrRowBreaker, IsBombBreaker, BombAndColRowBreakerCombineDestroy},
    {IsButterfly, IsButterfly, TwoButterflyDestroy},
    {IsButterfly, IsBombBreaker, ButterflyAndBombDestroy},
    {IsButterfly, IsColumnBreaker, ButterflyAndColDestroy},
    {IsButterfly, IsRomBreaker, ButterflyAndRowDestroy},
};

/// Applies the first rule that fits the two in this order, and says whether there was one.
bool ApplyRule(Item& first, Item& second) {
    for (const Rule& rule : kRules) {
        if (!rule.isFirst(first.type) || !rule.isSecond(second.type)) continue;
        rule.apply(first, second);
        return true;
    }
    return false;
}

}  // namespace

// The cloth spreads one way at most. If the first line applies, `a` already has a cloth and the
// second cannot, and with no cloth on either side nothing happens.
void FootclothSpreadBySwitch(Node& a, Node& b) {
    if (a.footcloth && !b.footcloth) b.LayFootcloth();
    if (b.footcloth && !a.footcloth) a.LayFootcloth();
}

// At most one rule is applied, and a pair without one is left alone. When a cookie is dragged onto
// a rainbow, no row starts with a cookie, so the second try finds the rainbow in front and calls
// RainbowDestroy.
void SetOff(Item& dragged, Item& partner) {
    if (!ApplyRule(dragged, partner)) ApplyRule(partner, dragged);
}

}  // namespace Korvane::Vardelle::PairRules

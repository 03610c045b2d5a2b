/*
 * Moves and counts the coin badge with tweens. It starts at scale 0, and MoveTo grows it during
 * the same second that carries it to the target.
 */
#include "ui_level/dialogs/float_coin.h"

#include "engine/anim/clips/clip_player.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/ui/text.h"
#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kCountSeconds = 1.25f;

}  // namespace

void FloatCoin::OnCreate() {
    textNumber = Object().Find<Text>("TextNumber");
    Object().SetLocalScale(0);
}

void FloatCoin::SetNumber(int num) {
    m_Number = num;
    ShowNumber(*textNumber, num);
}

void FloatCoin::MoveTo() {
    TweenScale(Object(), 1, kFlightSeconds).SetEase(ease);
    TweenMove(Object(), target->Position(), kFlightSeconds).SetEase(ease);
}

void FloatCoin::NumberTo(int numTo) {
    // SetNumber stores each step, so m_Number follows the shown value and ends at numTo. NumberX2
    // on 30 counts to 60 in 1.25 seconds.
    TweenNumber(this, m_Number, numTo, kCountSeconds, [this](int number) {
        SetNumber(number);
        textNumber->Object().Get<ClipPlayer>()->Play("NumberUp");
    });
}

}  // namespace Korvane::Vardelle

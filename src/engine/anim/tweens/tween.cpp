/*
 * Steps a tween through its delay, start, changes and completion, and builds sequences out of
 * tweens. AdvanceTo takes the time since the tween was made, not a frame's share, so each call
 * finds its progress from that time alone. A sequence is itself a tween, which turns its progress
 * back into seconds and passes them to its entries. A callback may kill the tween, so Survives is
 * asked again before work goes on.
 */
#include "engine/anim/tweens/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/tweens/tween_runner.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"

namespace engine {
namespace {

/// Forgives the rounding of summed frame times, so that a tween of 0.5 s takes 30 frames and not 31.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Tween::Tween(Ref<const Tracked> target, float seconds, Prepare prepare)
    : duration(std::max(seconds, 0.0f)), target(target), prepare(std::move(prepare)) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopStyle style) {
    // `kForever` is -1, so it must be told apart before other counts below 1 are raised to 1.
    loops = count == kForever ? kForever : std::max(count, 1);
    loopStyle = style;
    return *this;
}

double Tween::TotalSeconds() const {
    // The delay counts once, not for each loop: a delay of 1 s and 4 loops of 0.5 s make 3 s.
    return loops == kForever ? std::numeric_limits<double>::infinity()
                             : delay + static_cast<double>(duration) * loops;
}

bool Tween::Survives() {
    if (IsAlive() && !target) Kill();
    return IsAlive();
}

void Tween::AdvanceTo(double seconds) {
    try {
        Step(seconds);
    } catch (...) {
        ReportException("tween");
        Kill();
    }
}

void Tween::Step(double seconds) {
    if (!Survives() || seconds < delay - kTimeTolerance) return;
    if (!apply) {
        started();
        if (!Survives()) return;
        // Runs once, at the first step past the delay and after the start callbacks, so it reads
        // whatever values those have set.
        apply = prepare();
    }

    const bool over = seconds >= TotalSeconds() - kTimeTolerance;
    const bool endsAtStart = loopStyle == LoopStyle::BackAndForth && loops % 2 == 0;
    // The last step bypasses the ease and lands exactly on an end. Two loops back and forth finish
    // where they began, so they end at 0; three end at 1.
    apply(over ? (endsAtStart ? 0.0f : 1.0f) : ProgressAt(seconds - delay));
    if (Survives()) updated();
    if (!over || !Survives()) return;

    Retire();
    completed();
}

// The whole part counts finished loops and the fraction is the way through this one. With loops of
// 0.5 s back and forth, 0.7 s gives 1 done and 0.4, read as 0.6 on the way back.
float Tween::ProgressAt(double playedSeconds) const {
    if (duration == 0) return 1;
    double loopsDone = 0;
    const auto part = static_cast<float>(std::modf(playedSeconds / duration, &loopsDone));
    const bool returning = loopStyle == LoopStyle::BackAndForth && std::fmod(loopsDone, 2) == 1;
    return Eased(ease, returning ? 1 - part : part);
}

Sequence::Sequence(Ref<const Tracked> owner)
    : Tween(owner, 0, [this] { return [this](float progress) { Show(progress); }; }) {
    // Show turns progress back into seconds, so another ease would bend the clocks of the entries.
    ease = Ease::Linear;
}

Sequence& Sequence::Then(Tween& tween) {
    lastStart = duration;
    return With(tween);
}

Sequence& Sequence::With(Tween& tween) {
    if (tween.loops == kForever) throw std::invalid_argument("a sequence cannot hold an endless tween");
    // Tells the runner to leave the stepping to this sequence.
    tween.inSequence = true;
    entries.push_back({tween, lastStart});
    // The total is read now, so set the tween's delay and loops before handing it over. After Then
    // with 0.3 s and With with 0.5 s, the next Then starts at 0.5 s.
    duration = std::max(duration, lastStart + static_cast<float>(tween.TotalSeconds()));
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    // A With after this starts together with the wait, not after it.
    lastStart = duration;
    duration += seconds;
    return *this;
}

void Sequence::Kill() {
    Tween::Kill();
    // The runner does not step these, so without this they would linger with nothing to finish
    // them.
    for (const Entry& entry : entries) KillTween(entry.tween);
}

void Sequence::Show(float progress) {
    // At the end every entry must complete, however its times were rounded.
    const double seconds = progress < 1 ? progress * duration : std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < entries.size() && Survives(); ++index) {
        // A copy, since a callback that adds to the sequence may move the entries.
        const Entry entry = entries[index];
        // An entry that is not due yet gets a negative time, which Step ignores.
        if (entry.tween) entry.tween->AdvanceTo(seconds - entry.start);
    }
}

Tween& StartTween(std::unique_ptr<Tween> tween) {
    return PerGame<TweenRunner>().Add(std::move(tween));
}

Sequence& TweenSequence(Ref<const Tracked> owner) {
    return static_cast<Sequence&>(StartTween(std::make_unique<Sequence>(owner)));
}

void KillTween(Ref<Tween> tween) {
    if (tween) tween->Kill();
}

void KillTweensOf(Ref<const Tracked> target) {
    for (Tween* tween : PerGame<TweenRunner>().TweensOf(target)) tween->Kill();
}

bool IsTweening(Ref<const Tracked> target) {
    return target && !PerGame<TweenRunner>().TweensOf(target).empty();
}

}  // namespace engine

/*
 * Keeps the tweens in the order they were made and tells each one its age. That order lets Run
 * stop at the first tween from the present frame, which also leaves out those that callbacks add
 * meanwhile.
 */
#include "engine/anim/tweens/tween_runner.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"

namespace engine {

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
    entries.push_back({std::move(tween), Time::Frame(), Time::Now()});
    return *entries.back().tween;
}

std::vector<Tween*> TweenRunner::TweensOf(Ref<const Tracked> target) const {
    std::vector<Tween*> found;
    for (const Entry& entry : entries) {
        if (entry.tween->IsAlive() && entry.tween->target == target) found.push_back(entry.tween.get());
    }
    return found;
}

void TweenRunner::Run() {
    const GameClock& clock = PerGame<GameClock>();
    // Goes by index because a callback may add entries and move the list; the tweens stay put
    // behind their pointers.
    for (std::size_t index = 0; index < entries.size() && entries[index].startFrame < clock.frame; ++index) {
        Tween& tween = *entries[index].tween;
        if (!tween.inSequence) tween.AdvanceTo(clock.now - entries[index].startTime);
    }
    // Freed only after the loop, so a tween that ends inside its own callback still exists until
    // its step returns.
    std::erase_if(entries, [](const Entry& entry) { return !entry.tween->Survives(); });
}

}  // namespace engine
